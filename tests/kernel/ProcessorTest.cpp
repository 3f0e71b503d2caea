/*
 * Checks the order, cascade limit, undo and failure handling of the feature processor with
 * scripted rules in place of the real ones. A test grants turns by rule name, the rules spend them
 * while they are prepared, and their data parts write notes that the test compares. Turns and
 * notes share one per-run Script, so the rules and the test need no link to each other.
 */
#include "tests/kernel/PuzzleTest.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

/// What the rules below did, and how often each may still apply.
struct Script {
    std::vector<std::string> Notes;
    std::map<std::string, int> Turns;
};

struct NoteProcess final : DataProcess {
    void Process(ProcessingContext& context) override {
        // Throws before the note is written, so a failed run leaves nothing in Notes. The check
        // spends the turn, so "fail" at 1 fails Trick once.
        if (Name == "Trick" && PerRun<Script>().Turns["fail"]-- > 0) {
            throw Error("The data part failed");
        }
        PerRun<Script>().Notes.push_back(fmt::format("{}@{}", Name, context.Step));
    }
    void Reverse(ProcessingContext&) override { PerRun<Script>().Notes.push_back("-" + Name); }

    std::string Name;
};

template <class Kind, class Subject>
class ScriptedRule : public FeatureBuilderOf<NoteProcess, Kind> {
protected:
    std::string Name() const { return EnumName(this->Settings().Type); }

private:
    bool PrepareForBuild(Subject&) override {
        // This entry is read but not spent, so the rule throws at every try until Allow replaces
        // the map.
        if (PerRun<Script>().Turns[Name() + " throws"] > 0) {
            throw Error("The rule failed");
        }
        int& turns = PerRun<Script>().Turns[Name()];
        // Spends a turn only while some are left: a count of 2 gives true, true, then false, and
        // rests at 0.
        return turns > 0 && turns--;
    }
    void InitializeData(NoteProcess& data) override { data.Name = Name(); }
};

template <FeatureProcessType Type, Mode Supported = Mode::Any>
struct Main final : ScriptedRule<IFeatureProcessBuilder, ILevelObject> {
    static constexpr ProcessBuilderDeclaration Declaration{
        .Type = Type, .TargetType = LevelObjectType::Level, .SupportedMode = Supported};
};

template <FeatureProcessType Type, PostProcessTiming Timing>
struct FollowUp final : ScriptedRule<IFeaturePostProcessBuilder, ProcessingContext> {
    static constexpr ProcessBuilderDeclaration Declaration{.Type = Type, .Timing = Timing};
};

struct Automatic final : ScriptedRule<IFeatureAutoProcessBuilder, ProcessingContext> {
    static constexpr ProcessBuilderDeclaration Declaration{FeatureProcessType::Awake};
    // Only looks at the count, since PrepareForBuild must still find the turn to spend.
    bool Required() const override { return PerRun<Script>().Turns[Name()] > 0; }
};

class ProcessorTest : public PuzzleTest {
protected:
    void SetUp() override {
        using enum FeatureProcessType;
        using enum PostProcessTiming;
        PuzzleTest::SetUp();
        // Trick is listed before Exit, and the late follow-up before the early one, so the
        // expected order cannot come from this list. Load creates _rules through the factory, so
        // the rules go in first.
        ProcessorFactory::Initialize<Main<Trick>, Main<Exit>, Main<Complete, Mode::Simulate>, Automatic,
                                     FollowUp<GumDestroy, LateProcessing>, FollowUp<KeyDestroy, Early>,
                                     FollowUp<LockDestroy, RequireUserAction>>();
        Load({{{"   ", " A ", "   "}}});
    }

    // Replaces the whole map: turns left over from an earlier call are gone, and a rule that is
    // not named has none.
    static void Allow(std::map<std::string, int> turns) { PerRun<Script>().Turns = std::move(turns); }
    static std::string Notes() { return Join(std::exchange(PerRun<Script>().Notes, {}), " "); }
};

TEST_F(ProcessorTest, MainRulesRunInTypeOrderThenEarlyAndLateOnesUntilNoneApplies) {
    // Complete supports only Simulate while _rules run in Gameplay, so no main rule applies, and
    // the turns of KeyDestroy alone start nothing.
    Allow({{"KeyDestroy", 9}, {"Complete", 1}});
    EXPECT_FALSE(_rules->Process(*_level));
    EXPECT_FALSE(_rules->HasProcesses());

    Allow({{"Trick", 1}, {"Exit", 1}, {"KeyDestroy", 2}, {"LockDestroy", 9}, {"GumDestroy", 1}});
    EXPECT_TRUE(_rules->Process(*_level));
    // LockDestroy has nine turns but runs once, as it needs a user action; KeyDestroy comes back
    // at step 1 for its second turn.
    EXPECT_EQ(Notes(), "Exit@0 Trick@0 KeyDestroy@0 LockDestroy@0 KeyDestroy@1 GumDestroy@3");
}

TEST_F(ProcessorTest, ACascadeThatNeverSettlesIsCutOff) {
    ExpectError("Infinite loop in FeatureProcessor.BuildAndRunPostProcesses detected! Processes: KeyDestroy;");
    Allow({{"Exit", 1}, {"KeyDestroy", 1000}});
    EXPECT_TRUE(_rules->Process(*_level));
    EXPECT_EQ(PerRun<Script>().Turns["KeyDestroy"], 1000 - 128);
}

TEST_F(ProcessorTest, UndoTakesBackThePlayersActionWithTheAutomaticOnesAfterIt) {
    Allow({{"Exit", 1}});
    _rules->Process(*_level);
    Allow({{"Trick", 1}, {"KeyDestroy", 1}});
    _rules->Process(*_level);
    // LockDestroy has a turn here too but leaves no note, because no user action started this
    // pass.
    Allow({{"Awake", 1}, {"LockDestroy", 1}});
    EXPECT_TRUE(_rules->IsRequireAutoProcess());
    _rules->AutoProcess();
    EXPECT_EQ(Notes(), "Exit@0 Trick@0 KeyDestroy@0 Awake@0");

    _rules->Reverse();
    EXPECT_EQ(Notes(), "-Awake -KeyDestroy -Trick");
    EXPECT_TRUE(_rules->HasProcesses());
}

TEST_F(ProcessorTest, AFailedRuleIsSkippedAndAFailedActionLeavesNothingBehind) {
    ExpectError("The rule failed");
    Allow({{"Exit throws", 1}, {"Trick", 1}});
    EXPECT_TRUE(_rules->Process(*_level));
    // Gameplay reports the failed rule and goes on to Trick; Simulate lets the same error out.
    EXPECT_THROW(ProcessorFactory::Create(Mode::Simulate, nullptr, *_level, nullptr)->Process(*_level), Error);
    EXPECT_EQ(Notes(), "Trick@0");

    Allow({{"Trick", 1}, {"fail", 1}});
    EXPECT_THROW(_rules->Process(*_level), Error);
    Allow({{"Exit", 1}});
    _rules->Process(*_level);
    EXPECT_EQ(Notes(), "Exit@0");

    ExpectError("with invalid SupportedMode!");
    ProcessorFactory::Initialize<Main<FeatureProcessType::Exit, Mode::None>>();
}

} // namespace

} // namespace Game::CoreKernel::TintroveCore
