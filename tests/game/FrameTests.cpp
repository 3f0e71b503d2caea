/*
 * Tests the frame of the game around its levels: the action queue, the quit prompt, requirements,
 * service set-up, changes of state, triggers, cheats and start-up arguments. Most of it runs
 * inside the booted game, so a test first waits for the queue or the input to be free before it
 * adds its own work. Helpers such as Stubborn, Service and Witness stand in for real participants.
 * They finish when the test settles their completion source, or write down what they were told, so
 * that order can be compared exactly.
 */
#include "app/Core.ActionQueue/ActionQueue.h"
#include "app/Core.Cheats/CheatList.h"
#include "app/Core.GameState/GameState.h"
#include "app/Core.Requirements/LogicRequirements.h"
#include "app/Core.Requirements/ProfileRequirements.h"
#include "app/Core.Requirements/RequirementExtensions.h"
#include "app/Core.Requirements/SegmentCalculator.h"
#include "app/Core.Setup/ISetupManager.h"
#include "app/Core.Transitions/Transitions.h"
#include "app/Core.Triggers/TriggerManager.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/FrameLoop.h"
#include "foundation/Core.Common/Persistence.h"
#include "foundation/Core.Json/Json.h"
#include "interfaces/Core.Interface.Automation/IAutomationEnvironment.h"
#include "interfaces/Core.Interface.GameState/GameStateEvent.h"
#include "interfaces/Core.Interface.GameState/IGameStateManager.h"
#include "interfaces/Core.Interface.Profile/StorageProfile.h"
#include "interfaces/Game.Interface.Gateway/IGameStateGateway.h"
#include "interfaces/Game.Interface.Progression/IProgressionManager.h"
#include "tests/kit/game/GameTest.h"
#include "ui/Core.UI/Alerts/AlertModels.h"
#include "ui/Core.UI/Windows/WindowManager.h"

using namespace Core;
using testing::ElementsAre;

namespace {

/// Runs until the test ends it, whatever its token says, as an advert does.
class Stubborn final : public QueueAction {
public:
    explicit Stubborn(std::function<void()> started) : _started(std::move(started)) {}

    // Settled by the test to finish the action. It may be settled before the action starts, which
    // then ends as soon as it runs.
    CompletionSource<> End;

private:
    // The start is reported when the queue really runs the action, not when it is enqueued. The
    // token is ignored on purpose: cancelling does not end the returned task.
    Task<> Execute(CancellationToken) override {
        _started();
        return End.GetTask();
    }

    std::function<void()> _started;
};

class ActionQueueTest : public Kit::GameTest {
protected:
    // Enqueues an action that occupies the queue from its start until the caller settles End.
    std::shared_ptr<Stubborn> Hold(std::string_view priority, std::string name) {
        const auto action = std::make_shared<Stubborn>([this, name] { started.push_back(name); });
        Get<ActionQueue>().Enqueue(priority, action);
        return action;
    }

    // The end is settled at once, so such an action takes its turn, leaves its name and does not
    // hold up the queue.
    void Pass(std::string_view priority, std::string name) { Hold(priority, std::move(name))->End.TrySetResult(); }
    // Called first in each test as well, so that actions of the game's own are over before the
    // order is recorded.
    void Drain() {
        WaitUntil([&] { return Get<ActionQueue>().IsIdle(); });
    }

    // Names in the order in which the actions started, not in which they were enqueued or ended.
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
    // Enqueued later, the synchronisation and the tutorial still start before the offers. The
    // fourth offer is dropped as the limit for promotions is three, and the unknown priority never
    // starts. The late tutorial runs, so the limit does not touch it.
    EXPECT_THAT(started, ElementsAre("sync", "tutorial", "offer 1", "offer 2", "offer 3", "late tutorial"));
}

TEST_F(ActionQueueTest, ItRunsAgainAfterAnActionThatOutlivedAChangeOfState) {
    Drain();
    const auto advert = Hold("Interstitial", "advert");
    // Two frames let the advert start, so that the next action has to wait behind it.
    Step(2);
    const auto waiting = Hold("Tutorial", "left behind");

    ActionQueue& queue = Get<ActionQueue>();
    // Terminating cancels what waits, but the advert goes on. The action enqueued between Prepare
    // and Execute belongs to the new run and may not be lost when the old one finally ends.
    queue.Terminate();
    queue.Prepare();
    Pass("Tutorial", "next");
    queue.Execute();
    Step(2);
    advert->End.TrySetResult();
    Drain();

    // The action left behind never started, and its own completion tells whoever waits for it that
    // it was cancelled.
    EXPECT_THAT(started, ElementsAre("advert", "next"));
    EXPECT_EQ(waiting->Completion().Status(), TaskStatus::Cancelled);
}

TEST_F(ActionQueueTest, AnActionStartedBesideARunningOneBypassesTheQueueAndItsFailureCountsForNothing) {
    Drain();
    const auto host = Hold("OfferEnqueueDisplay", "host");
    Step(2);
    Pass("Tutorial", "queued meanwhile");
    // Both messages are announced before the failure is provoked, as the logged errors are
    // expected ones.
    ExpectError("Executor exception");
    ExpectError("broken");
    const auto broken = std::make_shared<Stubborn>([this] { started.emplace_back("broken"); });
    // Execute starts the action right beside the host, ahead of the tutorial that was enqueued
    // earlier.
    Get<ActionQueue>().Execute("Tutorial", broken);
    broken->End.TrySetException(std::make_exception_ptr(StateError("broken")));
    host->End.TrySetResult();
    Drain();
    EXPECT_EQ(host->Completion().Status(), TaskStatus::Succeeded);

    // The host failed beside its helper, so it did not count: three more promotions fit in.
    for (const char* name : {"offer 1", "offer 2", "offer 3"}) {
        Pass("OfferEnqueueDisplay", name);
    }
    Drain();
    // The host and three offers make four promotions, one more than the limit would allow if the
    // host had been counted.
    EXPECT_THAT(started, ElementsAre("host", "broken", "queued meanwhile", "offer 1", "offer 2", "offer 3"));
}

TEST_F(ActionQueueTest, WhileTheScreenIsReservedOnlyThePrioritiesNamedStartAndTheOthersWaitTheirTurn) {
    Drain();
    ActionQueue& queue = Get<ActionQueue>();
    // The reservation lasts as long as the returned object is held, and resetting it lets the
    // others go on.
    auto reservation = queue.Reserve({"WindowRuntimeDisplay"});
    Pass("OfferEnqueueDisplay", "offer");
    const auto host = Hold("WindowRuntimeDisplay", "window");
    Step(2);
    const auto beside = [&](std::string_view priority, std::string name) {
        const auto action = std::make_shared<Stubborn>([this, name] { started.push_back(name); });
        queue.Execute(priority, action);
        return action;
    };
    const auto trigger = beside("Trigger", "trigger");
    const auto window = beside("WindowRuntimeDisplay", "window beside");
    Step(2);
    // Being started beside a running action does not get round the reservation: the window's
    // priority is named and starts, the trigger's is not and waits.
    EXPECT_THAT(started, ElementsAre("window", "window beside"));
    EXPECT_EQ(queue.Running(), 2u);
    window->End.TrySetResult();
    host->End.TrySetResult();
    // The trigger has not started yet. Settling it now lets it end at once when its turn comes.
    trigger->End.TrySetResult();
    Step(4);
    EXPECT_EQ(queue.Running(), 0u);
    // Nothing runs any more, and still neither the trigger nor the offer has started, so it is the
    // reservation that holds them and not the window.
    EXPECT_THAT(started, ElementsAre("window", "window beside"));
    reservation.reset();
    Drain();
    EXPECT_THAT(started, ElementsAre("window", "window beside", "trigger", "offer"));
}

using QuitPromptTest = Kit::GameTest;

// The prompt stops the game's time. What comes in over it waits in that time with the input blocked: a curtain, or
// another window, such as the alert of a purchase that failed meanwhile.
TEST_F(QuitPromptTest, WhatComesInOverThePromptEndsAndGivesTheInputBack) {
    const auto& progression = Get<Game::Progression::IProgressionManager>();
    // The cases build on each other: the level entered by the first is where the alert of the
    // second comes up.
    const std::pair<const char*, std::function<void()>> arrivals[] = {
        {"a level",
         [&] {
             Await(Get<Game::IGameStateGateway>().EnterCore(progression.GroupLevelID(), progression.ActiveGroupID(), 0,
                                                            "hud"));
             WaitForState(GameStates::Core);
         }},
        {"an alert",
         [&] {
             Get<UI::WindowManager>().Show<UI::AlertWindowModel>("nointernet.header", "nointernet.text");
             WaitFor("AlertWindow");
         }},
    };
    for (const auto& [name, arrive] : arrivals) {
        SCOPED_TRACE(name);
        WaitForInput();
        PressKey(Key::Escape);
        WaitFor("QuitWindow");
        RunFor(1);
        // The stopped time is asserted before the arrival, since otherwise the rest would pass
        // without testing anything.
        ASSERT_EQ(Time::Scale(), 0);

        arrive();
        // Returns only if the newcomer gets through its waiting, for which the prompt has to give
        // way and let the time run again.
        WaitForInput();
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(TryFind("QuitWindow"), nullptr);
    }
    // The alert answers the back key, and after it the prompt comes again.
    PressKey(Key::Escape);
    WaitUntil([] { return !TryFind("AlertWindow"); });
    WaitForInput();
    PressKey(Key::Escape);
    EXPECT_NE(TryFind("QuitWindow"), nullptr);
}

// A level that ends gives the input back for a single frame: the one in which it asks for its window. The back key in
// that frame asks for the prompt too, which waits its turn behind the window. When the window goes, taking the player
// to the map, the prompt's turn comes with the curtain, which would wait in the prompt's stopped time with the input
// blocked. A key goes down only every other frame, so the player leaves two levels, pressing the back key from the
// first frame after the tap, and then from the second.
TEST_F(QuitPromptTest, TheBackKeyPressedOverAndOverAsALevelEndsLeavesTheWayToTheMapOpen) {
    // Past the first level, whose window holds the input for a lesson.
    Get<Game::Progression::IProgressionManager>().LevelWin();
    for (const int late : {0, 1}) {
        SCOPED_TRACE(late ? "from the second frame" : "from the first frame");
        WaitForInput();
        Tap("PlayButton");
        WaitForState(GameStates::Core);
        WaitForInput();
        Tap("Settings");
        WaitFor("LevelSettingsWindow/Exit");
        WaitForInput();
        Tap("LevelSettingsWindow/Exit");
        // Zero or one frame of delay shifts the presses against the frames of the level's end, so
        // one of the two rounds hits the single open frame.
        Step(late);
        for (int presses = 0; !TryFind("WinWindow"); ++presses) {
            // Bounds the loop, so that a level whose window never comes fails here instead of
            // hanging the run.
            ASSERT_LT(presses, 100) << "No window for the level's end";
            PressKey(Key::Escape);
        }
        WaitForInput();
        // The back key closes the window, which leads to the map.
        PressKey(Key::Escape);
        WaitForState(GameStates::Meta);
        WaitForInput();
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(TryFind("QuitWindow"), nullptr);
    }
    // Nothing is left of a prompt that gave way: the back key asks again.
    PressKey(Key::Escape);
    WaitFor("QuitWindow");
}

using RequirementTest = Kit::GameTest;

TEST_F(RequirementTest, StoredConditionsAreJudged) {
    Record<StorageProfile>().Set("flag", true);
    const std::string yes = R"({"__type": "RequirementStorageBool", "Key": "flag", "Operator": "==", "Value": true})";
    const std::string no = R"({"__type": "RequirementDISABLED"})";
    // A fresh install is younger than 900, so "<" holds and ">=" does not. "<>" is no known
    // operator and makes the condition false.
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
        // Writing back must work for each list, including the ones with an unknown type or
        // operator.
        EXPECT_NO_THROW(Json::Serialize(all)) << list;
    }
}

TEST_F(RequirementTest, MultiplesVersionsAndSegmentNames) {
    using enum Operator;
    using RequirementExtensions::Compare;
    EXPECT_TRUE(Compare(-5, MOD, 5));
    // Nothing is a multiple of zero, and the check must say so without dividing. The smallest
    // integer with -1 is the other special case, because that division overflows.
    EXPECT_FALSE(Compare(3, MOD, 0));
    EXPECT_TRUE(Compare(std::numeric_limits<std::int64_t>::min(), MOD, -1));
    // Version parts are compared as numbers, 10 against 2; compared as text, 1.10 would come
    // first.
    EXPECT_TRUE(RequirementExtensions::Check(RequirementInstallVersion(GE, "1.2"), Version::Parse("1.10")));
    // The x matches any number in its place, so 1.10 is not unequal to 1.x.
    EXPECT_FALSE(RequirementExtensions::Check(RequirementInstallVersion(NE, "1.x"), Version::Parse("1.10")));

    const RequirementInstallRealtime from1(GE, 1), from2(GE, 2), below1(LT, 1), below2(LT, 2);
    // The middle argument is the condition being named, and the one before it has been tried
    // already. Whoever was not at least 2 but is at least 1 falls in [1;2). In the last case
    // nothing comes before, so the range stays open at the top.
    EXPECT_EQ(SegmentCalculator::Calculate(&from2, &from1, nullptr), "InstallRealtime_[1;2)");
    EXPECT_EQ(SegmentCalculator::Calculate(&below1, &below2, nullptr), "InstallRealtime_[1;2)");
    EXPECT_EQ(SegmentCalculator::Calculate(nullptr, &from2, &from1), "InstallRealtime_[2;Infinity]");
}

// A service whose set-up stays pending until the test settles its outcome, and which counts how
// often it was started.
class Service final : public Object, public ISetupable {
    ENGINE_TYPE(Service, Object)

    explicit Service(SetupAttribute attribute = {}) : _attribute(std::move(attribute)) {}

    SetupAttribute Attribute() const override { return _attribute; }
    Task<bool> Setup() override {
        ++Starts;
        return Outcome.GetTask();
    }

    int Starts = 0;
    CompletionSource<bool> Outcome;

private:
    SetupAttribute _attribute;
};

// Its scene loads normally and entering it then throws, so the failure comes in the middle of the
// change, with the loading screen already up.
class BrokenState final : public Object, public IGameState {
    ENGINE_TYPE(BrokenState, Object)

    Task<> SwitchScene(Scope) override { return Scene::LoadAsync(std::string(GameState::COMMON_SCENE)); }
    Task<> Enter(Scope) override { throw StateError("No scene today"); }
    Task<> Exit(Scope) override { return {}; }
};

// Writes down the types of the events it hears in the order of their arrival. It hears nothing
// until the container has injected it.
class Witness final : public Object {
public:
    void Subscribe(Handlers& on) override {
        for (const std::string_view type :
             {GameStateEvent::CHANGE, GameStateEvent::CHANGED, TransitionEvent::SHOW_INITIATION,
              TransitionEvent::SHOW_COMPLETION, TransitionEvent::HIDE_INITIATION, TransitionEvent::HIDE_COMPLETION}) {
            on(type, &Witness::OnEvent);
        }
    }

    std::vector<std::string> Heard;

private:
    void OnEvent(const Event& event) { Heard.emplace_back(event.Type()); }
};

using FrameTest = Kit::GameTest;

TEST_F(FrameTest, AServiceStartsOnceWhenAllThatItNeedsIsGranted) {
    using enum SetupID;
    const auto add = [&](SetupAttribute attribute) {
        const auto service = std::make_shared<Service>(std::move(attribute));
        Get<ISetupManager>().Register(service);
        return service;
    };
    // Registered first although it depends on the others, so the order of registration cannot be
    // what makes it wait.
    const auto last = add({.Dependency = {World, Fonts}});
    const auto world = add({.Grant = {World}, .Dependency = {Profile}});
    const auto failing = add({.Grant = {Fonts}});
    const auto fonts = add({.Grant = {Fonts}});

    world->Outcome.TrySetResult(true);
    failing->Outcome.TrySetResult(false);
    EXPECT_EQ(last->Starts, 0);
    // A service that failed grants nothing: the world is there and the fonts are not, which is one
    // of two.
    EXPECT_EQ(Get<ISetupManager>().Progress({World, Fonts}), 0.5f);
    // A second service may grant the same thing after the first has failed, and the one waiting
    // starts at that moment.
    fonts->Outcome.TrySetResult(true);
    EXPECT_EQ(last->Starts, 1);
    EXPECT_EQ(failing->Starts, 1);
}

TEST_F(FrameTest, AChangeOfStateKeepsItsOrderAndRefusesAnother) {
    const auto witness = std::make_shared<Witness>();
    ProjectContainer().InjectInto(*witness);

    const Task<> change = Get<Game::IGameStateGateway>().EnterMeta();
    ExpectError("State change while loading: MetaState -> EmptyState");
    // The second change is refused with an error and a task that is already done, so awaiting it
    // would not block. The extra parentheses keep the comma between the template arguments from
    // splitting the macro's argument.
    EXPECT_TRUE((Get<IGameStateManager>().Enter<EmptyState, DefaultTransition>().IsDone()));
    Await(change);
    // The two state events fall between the end of showing and the start of hiding, that is, while
    // the screen is covered.
    EXPECT_THAT(witness->Heard, ElementsAre(TransitionEvent::SHOW_INITIATION, TransitionEvent::SHOW_COMPLETION,
                                            GameStateEvent::CHANGE, GameStateEvent::CHANGED,
                                            TransitionEvent::HIDE_INITIATION, TransitionEvent::HIDE_COMPLETION));
}

TEST_F(FrameTest, AFailedChangeLeavesNoLoadingScreenAndNoBlocker) {
    const Task<> change = Get<IGameStateManager>().Enter<BrokenState, DefaultTransition>();
    WaitFor("LoadingScreen");
    // The caller gets the state's own error, and the cleaning up must happen all the same.
    EXPECT_THROW(Await(change), StateError);
    WaitForInput();
    Step();
    EXPECT_FALSE(TryFind("LoadingScreen"));

    // The broken state has no container to make a loading screen from, but it can be left.
    ExpectError("There is no UI pool");
    Await(Get<Game::IGameStateGateway>().EnterMeta());
    EXPECT_TRUE(TryFind("PlayButton"));
}

TEST_F(FrameTest, TheFocusTriggerFiresOnceAfterHalfAMinuteAway) {
    int fired = 0;
    const auto target = std::make_shared<Witness>();
    Get<TriggerManager>().Bind("FocusTrigger", target, [&] { ++fired; });
    // The two absences are just below and just above half a minute. They also show that times away
    // are not added up, or the total would be reached wrongly.
    for (const auto& [seconds, total] : {std::pair{29.9, 0}, {30.1, 1}}) {
        Application::Current().ReportFocused(false);
        // Focus is lost before the clock moves and the pause is reported after it, so the time
        // away has to be counted from the loss of focus. Coming back from both may fire the
        // trigger just once.
        GetClock().Advance(seconds);
        Application::Current().ReportPaused(true);
        Application::Current().ReportPaused(false);
        Application::Current().ReportFocused(true);
        Step(2);
        EXPECT_EQ(fired, total);
    }
}

TEST(CheatModelTest, ListsComeByPriorityThenHeaderAndItemsTellOnlyOfRealChanges) {
    std::vector<CheatList> lists{{"Zoo"}, {"!General"}, {"Top", {}, 10}};
    std::stable_sort(lists.begin(), lists.end());
    std::vector<std::string> headers;
    std::ranges::transform(lists, std::back_inserter(headers), &CheatList::Header);
    // Priority 10 comes first. The other two are equal in it and go by header, where the
    // exclamation mark sorts before letters.
    EXPECT_THAT(headers, ElementsAre("Top", "!General", "Zoo"));

    int changes = 0;
    Cheats::Text text("same");
    Cheats::Button button("same", [] {});
    Cheats::IncrementInt number(1, [](int value) { return value * 2; }, {1});
    for (Signal<>* changed : {&text.OnValueChange, &button.OnLabelChange, &text.OnTitleChange, &number.OnValueChange}) {
        changed->Connect([&] { ++changes; });
    }
    text.SetValue("same");
    button.SetLabel("same");
    text.SetTitle("");
    // Setting what is already there sends no signal.
    EXPECT_EQ(changes, 0);
    text.SetValue("other");
    EXPECT_EQ(changes, 1);

    EXPECT_EQ(number.Execute(Value(3)), CheatAction::None);
    // The callback's result is what is stored: 3 goes in and 6 comes out.
    EXPECT_EQ(number.GetValue(), 6);
    number.Action = CheatAction::Hide;
    EXPECT_EQ(number.Execute(Value(3)), CheatAction::Hide);
    // The second run with 3 gives 6 again, which is no change. The count is the text's one and the
    // number's one.
    EXPECT_EQ(changes, 2);

    Cheats::Dropdown dropdown("two", {"one", "two"}, [](std::string option) { return option; });
    dropdown.UpdateOptions({"two", "three"});
    // A choice that is still on offer is kept even though its position changed. Otherwise the
    // first option is taken, or an empty string if there are none.
    EXPECT_EQ(dropdown.GetValue(), "two");
    dropdown.UpdateOptions({"three"});
    EXPECT_EQ(dropdown.GetValue(), "three");
    dropdown.UpdateOptions({});
    EXPECT_EQ(dropdown.GetValue(), "");
}

using AutomationTest = Kit::AdminGameTest;

TEST_F(AutomationTest, TheJsonFileWinsOverTheTextFile) {
    Persistence::Save("Args.json", R"({"a": true, "b": 1})");
    Persistence::Save("Args.txt", "a=false\nc=7\nd = 8\ne=1=2");
    // The arguments are read at start-up, so the files have to be in place before the game boots
    // again.
    Reboot();

    const auto& environment = Get<IAutomationEnvironment>();
    EXPECT_TRUE(environment.GetBool("a"));
    // The number 1 is not taken for true.
    EXPECT_FALSE(environment.GetBool("b"));
    // The text file still supplies names that the JSON file lacks.
    EXPECT_EQ(environment.GetInt("c"), 7);
    // Neither spaces around the equals sign nor a second one in the line is accepted, and the
    // default is returned instead.
    EXPECT_EQ(environment.GetString("d", "none"), "none");
    EXPECT_EQ(environment.GetString("e", "none"), "none");
}

} // namespace
