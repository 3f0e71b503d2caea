/*
 * Boots the game on a profile saved at version 0.5 and checks which migration steps run and what
 * the profile holds afterwards. A test fills `_steps` before Boot(), and an installer then binds
 * them for the profile's loader. The save is written just before the first frame of the first
 * start, so a reboot reads what the game itself has stored.
 */
#include "app/Core.Profile/ProfileLoader.h"
#include "engine/platform/Platform.h"
#include "foundation/Core.Common/Device.h"
#include "interfaces/Core.Interface.Profile/StorageProfile.h"
#include "tests/kit/game/GameTest.h"

namespace {

using namespace Core;

using DataSteps = MigrationSteps<std::shared_ptr<Profile>>;

class StepsInstaller final : public Installer {
public:
    explicit StepsInstaller(DataSteps steps) : _steps(std::move(steps)) {}

    void Install(Container& container) override {
        container.Bind<ProfileDataMigration>(_steps).WhenInjectedInto<ProfileLoader>();
    }

private:
    DataSteps _steps;
};

class MigrationTest : public Kit::GameTest {
protected:
    // The file keeps a record of no known kind.
    void SetUp() override { Logged().AllowError(std::string(Dropped)); }
    static constexpr std::string_view Dropped = R"(Its records "Gone" are of no kind that the game knows.)";

    Runtime::Installers Installers() override {
        Runtime::Installers all = GameTest::Installers();
        // With no steps set, nothing is bound here and the game's own steps run, which the last
        // test relies on.
        if (!_steps.empty()) {
            all.push_back(std::make_shared<StepsInstaller>(_steps));
        }
        return all;
    }

    // Only before the first start: a later one reads what the game has saved since.
    void BeforeFirstFrame() override {
        // exchange() returns the old value: false at the first start, which writes the file, and
        // true after a Reboot(), which must leave it alone.
        if (std::exchange(_written, true)) {
            return;
        }
        Platform::Current().Files->WriteAtomically(Platform::Current().PersistentDataFolder() / Profile::FILE_NAME, R"({
            "UserID": "old", "InstallVersion": "0.1", "CurrentVersion": "0.5",
            "Records": {"Gone": {"__type": "Gone"}, "StorageProfile": {"__type": "StorageProfile", "Storage": {"trail": "a"}}}
        })");
    }

    static DataSteps::value_type Appending(Version version, std::string letter) {
        // The letter is captured by value, as the step runs long after this call has returned.
        return {version, [letter](std::shared_ptr<Profile> profile) {
                    const auto storage = profile->Get<StorageProfile>();
                    storage->Set("trail", storage->GetString("trail") + letter);
                    return Task<std::shared_ptr<Profile>>::FromResult(profile);
                }};
    }

    DataSteps _steps;
    bool _written = false;
};

TEST_F(MigrationTest, OnlyLaterStepsRunAndAnUnknownRecordIsDropped) {
    // The save stands at 0.5, so the step at 0.5 is skipped and "a" becomes "ab", then "abc".
    // Version parts compare as numbers: 0.10 is later than 0.5, though as text it would sort
    // before it.
    _steps = {Appending({0, 5}, "x"), Appending({0, 6}, "b"), Appending({0, 10}, "c")};
    Boot();

    EXPECT_EQ(Record<StorageProfile>().GetString("trail"), "abc");
    EXPECT_TRUE(Logged().Has(Dropped, LogLevel::Error));
    EXPECT_EQ(Get<IProfileManager>().UserID(), "old");
    EXPECT_EQ(Get<IProfileManager>().CurrentVersion().ToString(), Device::Version());
}

TEST_F(MigrationTest, AForcedWipeKeepsOnlyTheInstallVersion) {
    _steps = {{{0, 6}, ProfileDataMigration::ResetProgress}};
    ExpectError("Migration: force wipe for 0.1");
    Boot();

    EXPECT_FALSE(Record<StorageProfile>().Has("trail"));
    EXPECT_EQ(Get<IProfileManager>().InstallVersion().ToString(), "0.1");
    EXPECT_FALSE(std::filesystem::exists(Platform::Current().PersistentDataFolder() / "Profile.json.bad"));
}

// A step filed under a version above the build's would run again at every start, since a profile never gets past it.
TEST_F(MigrationTest, TheGamesOwnStepsRunOnceAndTheProfileThenStandsAtTheBuildsVersion) {
    Boot();
    const int steps = Logged().Count("[Migration] Data Migration: ");
    // Without at least one step at the first start, the equal counts below would prove nothing.
    EXPECT_GE(steps, 1);
    EXPECT_EQ(Get<IProfileManager>().CurrentVersion().ToString(), Device::Version());
    Reboot();
    EXPECT_EQ(Logged().Count("[Migration] Data Migration: "), steps);
    EXPECT_EQ(Get<IProfileManager>().UserID(), "old");
}

} // namespace
