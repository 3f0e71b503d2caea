#include "app/Core.ActionQueue/ActionQueue.h"
#include "app/Core.Requirements/LogicRequirements.h"
#include "app/Core.Requirements/ProfileRequirements.h"
#include "foundation/Core.Json/Json.h"
#include "interfaces/Core.Interface.Profile/StorageProfile.h"
#include "tests/kit/game/GameTest.h"

using namespace Core;
using testing::ElementsAre;

namespace {

/// Runs until the test ends it, whatever its token says, as an advert does.
class Stubborn final : public QueueAction {
public:
    explicit Stubborn(std::function<void()> started) : _started(std::move(started)) {}

    CompletionSource<> End;

private:
    Task<> Execute(CancellationToken) override {
        _started();
        return End.GetTask();
    }

    std::function<void()> _started;
};

class ActionQueueTest : public Kit::GameTest {
protected:
    std::shared_ptr<Stubborn> Hold(std::string_view priority, std::string name) {
        const auto action = std::make_shared<Stubborn>([this, name] { started.push_back(name); });
        Get<ActionQueue>().Enqueue(priority, action);
        return action;
    }

    void Pass(std::string_view priority, std::string name) { Hold(priority, std::move(name))->End.TrySetResult(); }
    void Drain() {
        WaitUntil([&] { return Get<ActionQueue>().IsIdle(); });
    }

    std::vector<std::string> started;
};

TEST_F(ActionQueueTest, ActionsRunByPriorityAndOnlyPromotionsAreLimited) {
    Drain();
    for (const char* name : {"offer 1", "offer 2", "offer 3", "offer 4"}) {
        Pass("OfferEnqueueDisplay", name);
    }
    Pass("Tutorial", "tutorial");
    Pass("Synchronize", "sync");
    Pass("NoSuchPriority", "unknown");
    Drain();
    Pass("Tutorial", "late tutorial");
    Drain();
    EXPECT_THAT(started, ElementsAre("sync", "tutorial", "offer 1", "offer 2", "offer 3", "late tutorial"));
}

TEST_F(ActionQueueTest, ItRunsAgainAfterAnActionThatOutlivedAChangeOfState) {
    Drain();
    const auto advert = Hold("Interstitial", "advert");
    Step(2);
    const auto waiting = Hold("Tutorial", "left behind");

    ActionQueue& queue = Get<ActionQueue>();
    queue.Terminate();
    queue.Prepare();
    Pass("Tutorial", "next");
    queue.Execute();
    Step(2);
    advert->End.TrySetResult();
    Drain();

    EXPECT_THAT(started, ElementsAre("advert", "next"));
    EXPECT_EQ(waiting->Completion().Status(), TaskStatus::Cancelled);
}

using RequirementTest = Kit::GameTest;

TEST_F(RequirementTest, StoredConditionsAreJudged) {
    Record<StorageProfile>().Set("flag", true);
    const std::string yes = R"({"__type": "RequirementStorageBool", "Key": "flag", "Operator": "==", "Value": true})";
    const std::string no = R"({"__type": "RequirementDISABLED"})";
    const auto age = [](const char* comparison) {
        return fmt::format(R"({{"__type": "RequirementInstallRealtime", "Operator": "{}", "Value": 900}})", comparison);
    };
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {yes, true},
        {yes + "," + no, false},
        {age("<"), true},
        {age(">="), false},
        {age("<>"), false},
        {R"({"__type": "RequirementOR", "OR": [)" + no + "," + yes + "]}", true},
        {R"({"__type": "RequirementNOT", "NOT": )" + yes + "}", false},
        {R"({"__type": "RequirementOfALaterVersion"})", true},
    };
    for (const auto& [list, holds] : cases) {
        const auto all = Json::Deserialize<RequirementAND>(R"({"AND": [)" + list + "]}");
        EXPECT_EQ(Get<RequirementChecker>().Check(all), holds) << list;
    }
}

} // namespace
