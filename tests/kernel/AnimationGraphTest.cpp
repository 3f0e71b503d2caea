/*
 * Plays probe animations through an animation graph and compares the order and frame of their
 * starts and ends with a line of text. A test describes a batch to the controller that its Board
 * owns, the graph runs the probes, the probes append marks to the shared trace, and Played()
 * drains that trace while it steps the frames. Starts can fall within the commit itself, so the
 * first group of an expected line is there before a frame has passed. Expected errors are
 * announced with ExpectError before the batch that causes them.
 */
#include "board/Game.CoreKernel.AnimationsGraph/AnimationGraphController.h"
#include "kernel/Game.CoreKernel.Tintrove/Processes/ExitProcess.h"
#include "tests/kernel/PuzzleTest.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

using Flags = LayoutRefFlags;
using ViewFlags = LayoutInjectViewFlags;

// The local type belongs to this function alone, so no other PerRun call can name the same
// storage.
std::vector<std::string>& Trace() {
    struct Lines : std::vector<std::string> {};
    return PerRun<Lines>();
}

// Things share the ID 7, so what keeps _x and _y apart in the locks and in the view map is their
// address.
struct Thing final : Object, IGraphModel {
    int ID() const override { return 7; }
};

struct ThingView final : GraphObjectView {};

/// Notes its start as "+name" and its end as "-name".
struct Probe final : GraphAnim {
    ENGINE_TYPE(Probe, GraphAnim)

    void DescribeLayout(LayoutFields& layout) override {
        auto models = layout.Models("Models", Models, RefFlags, RefDelay);
        if (WantsViews) {
            models.Views("Views", Views, *WantsViews);
        }
    }

    // Relays the steps of Body one at a time instead of yielding Body whole. An error thrown by
    // Body itself therefore leaves through Play() and no "-" is written, while an error in a
    // routine that Body yields arises in whoever runs that routine.
    Routine Play() override {
        Trace().push_back("+" + Name());
        while (auto yielded = Body.Advance()) {
            co_yield std::move(*yielded);
        }
        Trace().push_back("-" + Name());
    }

    void CompleteImmediately() override { Trace().push_back("!" + Name()); }

    Routine Body = WaitForFrames(1);
    std::vector<std::shared_ptr<Thing>> Models;
    Flags RefFlags = Flags::Default;
    float RefDelay = 0;
    // Empty asks for no views at all; ViewFlags::None does ask, and fails when the board has none.
    std::optional<ViewFlags> WantsViews;
    std::vector<Ref<ThingView>> Views;
};

class Board final : public Component, public IGraphViewContext {
public:
    Component& LevelBehaviour() const override { return const_cast<Board&>(*this); }
    AnimationGraphController& Animations() const override { return *_animations; }
    EventDispatcher& Dispatcher() const override { ThrowNull(); }
    Haptic::IHapticManager& HapticManager() const override { ThrowNull(); }
    Audio::IAudioManager& AudioManager() const override { ThrowNull(); }
    Effects::IEffectsManager& EffectsManager() const override { ThrowNull(); }

    GraphObjectView* FindView(const IGraphModel& model) const override {
        return _views.contains(&model) ? _views.at(&model).Get() : nullptr;
    }
    GraphObjectView* CreateView(IGraphModel& model) override {
        return (_views[&model] = Entity::Create("View").AddComponent<ThingView>()).Get();
    }
    void RemoveView(const IGraphModel& model) override { _views.erase(&model); }

private:
    std::shared_ptr<AnimationGraphController> _animations = std::make_shared<AnimationGraphController>();
    std::map<const IGraphModel*, Ref<ThingView>> _views;
};

// Yields `frames` times and throws on the Advance() after that, so FailAfter(0) fails at its
// first.
Routine FailAfter(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        co_yield NextStep;
    }
    throw Error("It broke");
}

Routine Nest(Routine nested) {
    co_yield std::move(nested);
}

int YieldsOf(Routine routine) {
    int yields = 0;
    while (routine.Advance()) {
        ++yields;
    }
    return yields;
}

class AnimationGraphTest : public PuzzleTest {
protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        _board = Entity::Create("Board").AddComponent<Board>();
        _board->Animations().Initialize(*_board);
    }

    static std::shared_ptr<Probe> On(std::vector<std::shared_ptr<Thing>> models = {}, Flags flags = Flags::Default) {
        auto probe = std::make_shared<Probe>();
        probe->Models = std::move(models);
        probe->RefFlags = flags;
        return probe;
    }

    void Commit(const std::function<void(GraphAnimationBuilder&)>& describe) { _board->Animations().Build(describe); }
    AnimationsGraph& Graph() const { return _board->Animations().GetAnimationsGraph(); }

    /// What has happened so far, and then in each frame until nothing more does, with bars between the frames.
    std::string Played() {
        std::vector<std::string> frames;
        // The loop ends at the first frame that adds nothing to the trace, so a silent frame in
        // the middle cuts the story short; a test with a delay runs the clock first and then reads
        // one group. Taking the lines out before Step() is what ties them to their frame, and it
        // leaves the trace empty for the next call.
        for (; !Trace().empty(); Step()) {
            frames.push_back(Join(std::exchange(Trace(), {}), " "));
        }
        return Join(frames, " | ");
    }

    Ref<Board> _board;
    const std::shared_ptr<Thing> _x = std::make_shared<Thing>();
    const std::shared_ptr<Thing> _y = std::make_shared<Thing>();
};

TEST_F(AnimationGraphTest, AnimationsTakeTurnsOnAModelAndLockItMeanwhile) {
    Commit([&](auto& batch) {
        batch.Add("A", On({_x}, Flags::AllowConcurrent));
        batch.Add("B", On({_x}, Flags::AllowConcurrent));
        batch.Add("C", On({_x}));
        // D may share the model too, but C, which may not, was added before it. So D waits for C,
        // as C waits for both A and B.
        batch.Add("D", On({_x}, Flags::AllowConcurrent));
        batch.Add("E", On({_y}, Flags::DontBlockInteractivity));
    });
    EXPECT_TRUE(Graph().IsLocked(_x.get()));
    EXPECT_FALSE(Graph().IsLocked(_y.get()));
    EXPECT_EQ(Played(), "+A +B +E | -A -B +C -E | -C +D | -D");
    EXPECT_FALSE(Graph().IsLockedAny());
}

TEST_F(AnimationGraphTest, WaitingForAStartOverlapsAndWhatFollowsWaitsForBoth) {
    Commit([&](auto& batch) {
        const auto slow = On({_x});
        slow->Body = GraphAnim::WaitForFrames(2);
        batch.Add("First", On({_x}));
        batch.Add("Slow", slow);
        // Overlap waits for Slow to start, not to end, so the two begin in the same frame. Last
        // then waits for both: Overlap ends after one frame, Slow after two, and Last starts with
        // Slow's end.
        batch.Add("Overlap", On({_x}, Flags::WaitForAnimationStart));
        batch.Add("Last", On({_x}));
    });
    EXPECT_EQ(Played(), "+First | -First +Overlap +Slow | -Overlap | -Slow +Last | -Last");
}

TEST_F(AnimationGraphTest, ADelayCountsFromWhenTheModelIsFree) {
    const auto late = On({_x});
    late->RefDelay = 0.5f;
    Commit([&](auto& batch) {
        batch.Add("A", On({_x}));
        batch.Add("Late", late);
    });
    // A holds the model for a frame before the delay of 0.5 begins. At 0.45 seconds Late is still
    // waiting, and by 0.60 it has both started and ended; reading after RunFor puts those frames
    // into one group with no bar.
    RunFor(0.45);
    EXPECT_EQ(Played(), "+A -A");
    RunFor(0.15);
    EXPECT_EQ(Played(), "+Late -Late");
}

TEST_F(AnimationGraphTest, ABarrierLocksEverythingAndThenStartsTheNewestFirst) {
    Commit([&](auto& batch) {
        batch.AddBarrier();
        batch.Add("A", On());
        batch.AddBarrier();
        batch.AddQueue("Queue")->EnqueueAction("Act", [] { Trace().push_back("act"); });
        batch.AddBarrier();
        batch.Add("B", On());
        batch.Add("C", On());
    });
    // No animation here refers to _y, so this lock comes from the barriers. IsLockedAny() does not
    // count that lock, which is why IsGlobalLocked() is checked at the end.
    EXPECT_TRUE(Graph().IsLocked(_y.get()));
    EXPECT_FALSE(Graph().IsLocked(nullptr));
    EXPECT_FALSE(Graph().IsLockedAny());
    EXPECT_EQ(Played(), "+A | -A act +C +B | -C -B");
    EXPECT_FALSE(Graph().IsGlobalLocked());
}

TEST_F(AnimationGraphTest, AQueueChainsItsStepsAndPassesOverEmptyOnes) {
    GraphAnimationBuilder batch = _board->Animations().GetBuilder();
    const auto queue = batch.AddQueue("Queue");
    queue->Enqueue("A", On());
    queue->EnqueueGroup("Empty")->AddGroup("Emptier");
    const auto pair = queue->EnqueueGroup("Pair");
    pair->Add("B", On());
    pair->Add("C", On());
    queue->EnqueueViewEvent<ThingView>("Event", _x, [](Thing&, ThingView&) { Trace().push_back("view"); });
    queue->Enqueue("D",
                   {On(), nullptr, [](Probe&, bool aborted) { Trace().push_back(aborted ? "aborted" : "ended"); }});
    batch.Commit();

    // After Commit() the queue and the builder take nothing more: this call has no effect,
    // AddGroup() returns an empty result, and a second Commit() does not play the batch again.
    queue->Enqueue("Too late", On());
    EXPECT_FALSE(batch.AddGroup("Too late"));
    batch.Commit();
    EXPECT_EQ(Played(), "+A | -A +B +C | -B -C view +D | -D ended");
}

TEST_F(AnimationGraphTest, AnInputBlockerHoldsUntilItsModelsAreFree) {
    Commit([&](auto& batch) {
        batch.Add("A", On({_x}));
        batch.AddUserActionBlocker({_x, nullptr});
    });
    EXPECT_TRUE(Graph().IsLocked(_y.get()));
    Step();
    EXPECT_FALSE(Graph().IsLockedAny());
}

TEST_F(AnimationGraphTest, AFailingAnimationNeverHoldsUpTheGraph) {
    const auto playBefore = [&](const std::function<void(Probe&)>& spoil) {
        const auto faulty = On({_x});
        spoil(*faulty);
        Commit([&](auto& batch) {
            batch.Add("Faulty", faulty);
            batch.Add("Next", On({_x}));
        });
        WaitUntil([&] { return !Graph().IsLockedAny(); });
        return Played();
    };

    ExpectError("It broke");
    ExpectError("Node Faulty Aborted");
    EXPECT_EQ(playBefore([](Probe& probe) { probe.Body = FailAfter(2); }), "+Faulty !Faulty +Next -Next");
    // The failure lies in the yielded routine, so the probe resumes and writes its normal end.
    EXPECT_EQ(playBefore([](Probe& probe) { probe.Body = Nest(FailAfter(0)); }), "+Faulty -Faulty +Next -Next");

    ExpectError("Animation timeout! AnimationType: Probe, timeLimit: 10.00sec");
    EXPECT_EQ(playBefore([](Probe& probe) { probe.Body = GraphAnim::Delay(11); }), "+Faulty !Faulty +Next -Next");

    ExpectError("Can't find view for Probe.Models [Views]");
    ExpectError("Can't start GraphAnim Faulty");
    // The view is missing before the start, so Faulty leaves no mark and Next still gets its turn.
    EXPECT_EQ(playBefore([](Probe& probe) { probe.WantsViews = ViewFlags::None; }), "+Next -Next");
}

TEST_F(AnimationGraphTest, AMissingViewIsSkippedMadeOrLeftNull) {
    const auto play = [&](ViewFlags flags) {
        const auto probe = On({_x, _x});
        probe->WantsViews = flags;
        _board->Animations().AddAnimation("A", probe);
        return std::pair(Played(), probe->Views.at(1));
    };
    // Skipping wins over creating, and no view is left behind: the AllowNull case below still
    // finds none. The order of these lines matters, since the CreateAndDeactivateIfNotExist case
    // puts a view of _x on the board.
    EXPECT_EQ(play(ViewFlags::SkipAnimationIfNotExist | ViewFlags::CreateIfNotExist).first, "");
    EXPECT_THAT(play(ViewFlags::AllowNull), testing::Pair("+A | -A", testing::IsFalse()));
    EXPECT_FALSE(play(ViewFlags::CreateAndDeactivateIfNotExist).second->Owner().IsActiveSelf());
    EXPECT_THROW(_board->Animations().AddAnimation("A", On({nullptr})), StateError);
}

TEST_F(AnimationGraphTest, InsertionsFindTheirAnchorByName) {
    Commit([&](auto& batch) {
        batch.AddGroup("Group")->Add("Anchor", On());
        EXPECT_FALSE(batch.AddBefore("Nobody", "Lost", On()));
        EXPECT_THROW(batch.AddBefore("Anchor", "Anchor", On()), ArgumentError);
        batch.AddBefore("Anchor", "Before", On(), {.SequentialPlaying = true});
        batch.AddQueueAfter("Anchor", "Queue", {.SequentialPlaying = true})->Enqueue("After", On());
        batch.ReplaceWithGroup("Anchor")->Add("Stand-in", On());
    });
    EXPECT_EQ(Played(), "+Before | -Before +Stand-in | -Stand-in +After | -After");

    Commit([&](auto& batch) {
        batch.Add("Early", On());
        batch.AddBefore("Early", "Stray", On(), {.LateInsertion = true});
        // "Coming" is not in the batch yet; a late insertion looks for its anchor later, so
        // Follower still ends up behind it.
        batch.AddAfter("Coming", "Follower", On(), {.SequentialPlaying = true, .LateInsertion = true});
        batch.Add("Coming", On());
    });
    EXPECT_EQ(Played(), "+Early +Stray +Coming | -Early -Stray -Coming +Follower | -Follower");
    EXPECT_TRUE(Logged().Has(R"("Stray" to position of "Early" failed!)", LogLevel::Warning));
}

TEST_F(AnimationGraphTest, StepsComposeFrameByFrame) {
    ExpectError("It broke");
    EXPECT_EQ(YieldsOf(GraphAnim::Parallel(GraphAnim::WaitForFrames(2), FailAfter(1), GraphAnim::WaitForFrames(4))), 4);
    EXPECT_EQ(YieldsOf(GraphAnim::Parallel(Nest(GraphAnim::WaitForFrames(1)))), 3);
    EXPECT_EQ(YieldsOf(GraphAnim::Parallel(Routine(), GraphAnim::Delay(0))), 0);

    // The limit counts from this call, not from the first Advance(): 0.1 seconds pass, 0.05 are
    // allowed, so the routine is over before it yields.
    Routine overdue = GraphAnim::Limit(GraphAnim::WaitForFrames(5), 0.05f);
    RunFor(0.1);
    EXPECT_EQ(YieldsOf(std::move(overdue)), 0);

    float last = 0;
    EXPECT_EQ(YieldsOf(WaitForProcess(0.04f, [&](float time, float) { last = time; })), 2);
    EXPECT_EQ(last, 0.04f);
}

struct ExitProbeView final : ViewProcessOf<ExitDataProcess> {
    void Process(GraphAnimationBuilder& builder, ExitDataProcess& data) override {
        // The block's ID is the character code of its letter, so 65 names the probe "A". Adding
        // before the throw is what shows that a queued animation survives the failure.
        builder.Add(std::string(1, char(data.Block->ID())), std::make_shared<Probe>());
        throw Error("The view failed");
    }
};

TEST_F(AnimationGraphTest, ARulesViewPartQueuesItsAnimationsAndCannotUndoTheMove) {
    ExpectError("The view failed");
    ProcessorFactory::AddViews<ExitProbeView>();
    Load({{{"   ", " A0", "   "}}});
    const auto rules = ProcessorFactory::Create(Mode::Gameplay, nullptr, *_level, _board.Get());
    EXPECT_TRUE(rules->Process(MoveBlockModel().UpdateBlock(Block('A'))));
    EXPECT_FALSE(Block('A'));
    EXPECT_EQ(Played(), "+A | -A");
}

} // namespace

} // namespace Game::CoreKernel::TintroveCore
