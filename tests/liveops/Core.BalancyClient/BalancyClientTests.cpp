#include "foundation/Core.Common/Constants.h"
#include "liveops/Core.BalancyClient/BalancyManager.h"
#include "liveops/Game.Bank.Balancy/BalancyBankStore.h"
#include "tests/kit/game/ServicesTest.h"

using namespace Core;
using namespace Core::BalancyClient;
using LiveOps::BackendEnvironment;

namespace {

struct Start {
    const char* name;
    bool admin;
    bool fails;
    /// None when the backend refuses to start.
    std::optional<BackendEnvironment> environment;
};

class BalancyStartTest : public Kit::ServicesTest, public testing::WithParamInterface<Start> {};

// The store is read when the backend says that its objects are ready, never before, so a backend that fails to start
// leaves the shop without its products while the game goes on.
TEST_P(BalancyStartTest, TheBuildChoosesTheEnvironmentAndAFailureOnlyLeavesTheDataOut) {
    Arrange = [&] {
        Constants::SetAdmin(GetParam().admin);
        Backend().Fails = GetParam().fails;
    };
    Boot();
    const auto& options = Backend().Options();
    EXPECT_EQ(options ? std::optional(options->Environment) : std::nullopt, GetParam().environment);
    EXPECT_EQ(Get<BalancyManager>().IsActive(), !GetParam().fails);
    EXPECT_EQ(Get<Game::Bank::BalancyBankStore>().Products().empty(), GetParam().fails);
    EXPECT_EQ(Logged().Has("[BalancyEvent] => OnGameObjectsInitialized"), !GetParam().fails);
}

INSTANTIATE_TEST_SUITE_P(Cases, BalancyStartTest,
                         testing::Values(Start{"Player", false, false, BackendEnvironment::Production},
                                         Start{"Admin", true, false, BackendEnvironment::Development},
                                         Start{"Failed", false, true, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
