/*
 * Checks when tasks finish, in which order their waiters run, and what waiting costs in frames,
 * stack and memory. The small coroutines at the top turn a wait into a note, a failure or a count,
 * and the tests drive them by completing a source or stepping frames. The last tests run routines
 * on a component and follow them until they end or their entity is switched off or destroyed.
 */
#include "tests/engine/CoreTest.h"
#include "tests/kit/Allocations.h"

#include <thread>

namespace Engine {
namespace {

using Tasks = CoreTest;

// The text is taken by value because the coroutine outlives the call; a reference to a temporary
// would dangle after the first suspension.
Task<> NoteAfter(Task<> task, std::string note) {
    co_await task;
    CoreTest::Note(note);
}

Task<> FailAfter(Task<> task) {
    co_await task;
    throw Error("Broken");
}

Routine Inner() {
    CoreTest::Note("inner");
    co_yield NextStep;
}

Routine Outer() {
    const Finally guard([] { CoreTest::Note("guard"); });
    CoreTest::Note("first");
    // The outer routine waits for the inner one and goes on in the same frame in which that ends.
    // "second" therefore comes one step after "inner", not two.
    co_yield Inner();
    CoreTest::Note("second");
    co_yield NextFrame();
    CoreTest::Note("third");
}

Routine DestroyOwner(Ref<Component> component) {
    co_yield NextStep;
    component->Owner().DestroyImmediately();
    // The routine has just destroyed the component that runs it, so this yield must be its last.
    co_yield NextStep;
    CoreTest::Note("too late");
}

/// A timer as the game's services keep them: on both clocks, and one with a token that it is never cancelled by.
Task<> Tick(std::shared_ptr<int> ticks, CancellationToken token) {
    while (true) {
        co_await Delay(1, token);
        co_await RealDelay(0.5);
        ++*ticks;
    }
}

Task<> Finished() {
    co_return;
}

Task<int> AwaitAgainAndAgain(Task<> task, int times) {
    int count = 0;
    while (count < times) {
        co_await task;
        ++count;
    }
    co_return count;
}

TEST_F(Tasks, AwaitingAFinishedTaskCostsNoFrameAndNoStack) {
    const Task<int> counting = AwaitAgainAndAgain(Finished(), 1'000'000);
    // No frame was stepped, so all the waits ended inside the call. Had each resumed through a
    // nested call, a million of them would have overflowed the stack.
    ASSERT_TRUE(counting.IsDone());
    EXPECT_EQ(counting.Result(), 1'000'000);
}

TEST_F(Tasks, WaitersResumeInOrderInsideTheCallAndAnUnawaitedFailureIsLogged) {
    const CompletionSource<int> source;
    NoteAfter(source.GetTask(), "a").Forget();
    FailAfter(source.GetTask()).Forget();
    NoteAfter(source.GetTask(), "b").Forget();
    // The failing waiter stands between the two others: its exception must neither leave this call
    // nor keep "b" from running.
    EXPECT_TRUE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetResult(2));
    EXPECT_EQ(source.GetTask().Result(), 1);
    EXPECT_EQ(Notes(), "a b");
    ExpectError("Broken");
}

TEST_F(Tasks, WaitsEndInTheirPhaseAndOnTheirClock) {
    // Game time stands still from here on, so the scaled delay never ends in this test while the
    // real one does.
    Time::SetScale(0);
    NoteAfter(EndOfFrame(), "end").Forget();
    NoteAfter(Until([] { return true; }), "until").Forget();
    NoteAfter(Delay(0.1), "scaled").Forget();
    NoteAfter(RealDelay(0.5), "real").Forget();
    NoteAfter(Delay(-1), "negative").Forget();
    // A negative delay is over at once, before a single frame.
    EXPECT_EQ(Notes(), "negative");
    Step(29);
    // "end" was asked for first but comes last: the phase of the frame decides, not the order of
    // the calls.
    EXPECT_EQ(Notes(), "until end");
    // The thirtieth frame, which at sixty a second completes the half second.
    Step();
    EXPECT_EQ(Notes(), "real");
}

// The checks of allocations below are only as good as their counter, in every build.
TEST(AllocationCounter, CountsTheBlocksThatItsOwnThreadTakes) {
    const auto allocate = [] {
        auto* block = new std::string(100, 'x');
        asm volatile("" : : "r"(block) : "memory"); // So that the optimiser keeps the block.
        delete block;
    };
    const Kit::AllocationCounter allocations;
    // Joined before the count is read, so the other thread's allocations are over and would show
    // if they counted.
    std::thread(allocate).join();
    const std::int64_t beforeOwn = allocations.Count();
    allocate();
    // One block for the string object and one for its 100 characters, too many to fit inside it.
    EXPECT_EQ(allocations.Count() - beforeOwn, 2);
    EXPECT_LE(beforeOwn, 1); // Starting the thread may take one of its own, but none of what the thread does counts.
}

TEST_F(Tasks, ATimerThatWaitsAgainAndAgainAllocatesNothingOnceUnderWay) {
    const CancellationSource stop;
    const auto ticks = std::make_shared<int>(0);
    Tick(ticks, stop.Token()).Forget();
    // Lets the first rounds take what memory they need before the counting starts.
    Step(200);
    const Kit::AllocationCounter allocations;
    const int before = *ticks;
    Step(600);
    EXPECT_EQ(allocations.Count(), 0);
    // A round takes 1 + 0.5 seconds, about 90 frames. Two are done after 200 frames and eight
    // after 800, which leaves six.
    EXPECT_EQ(*ticks - before, 6);

    stop.Cancel();
    // Only Delay is given the token, so a round caught in RealDelay may still add one tick. Sixty
    // frames outlast the thirty of that wait.
    Step(60);
    const int stopped = *ticks;
    Step(200);
    EXPECT_EQ(*ticks, stopped);
}

TEST_F(Tasks, CombinedWaitsFollowTheirParts) {
    const CancellationSource stop;
    const Task<> slow = Frames(2);
    const Task<int> any = WhenAny({slow, NextFrame()});
    const Task<> all = WhenAll({slow, NextFrame()});
    const Task<bool> stopped =
        SuppressCancellation(WithCancellation(slow, CancellationSource::Linked({stop.Token()}).Token()));
    Step();
    stop.Cancel();
    // The result is an index into the list: the one-frame wait at 1 beats the two-frame wait at 0.
    EXPECT_EQ(any.Result(), 1);
    EXPECT_TRUE(stopped.Result());
    // Cancelling the wait on `slow` left `slow` itself running, so the combined task can still
    // succeed a frame later.
    EXPECT_FALSE(all.IsDone());
    Step();
    EXPECT_EQ(all.Status(), TaskStatus::Succeeded);
    // An empty task counts as finished, so the failure comes at once. Only cancellation is
    // suppressed; an error still gets through.
    EXPECT_THROW(SuppressCancellation(FailAfter({})).Result(), Error);
}

TEST_F(Tasks, ARoutineStepsAtOnceAndThenOnceAFrame) {
    const Task<> done = Entity::Create("Host").AddComponent<Component>().StartRoutine(Outer());
    // The notes are read before each step, so the first group is what ran inside StartRoutine.
    for (const char* expected : {"first inner", "second", "third guard"}) {
        EXPECT_EQ(Notes(), expected);
        Step();
    }
    EXPECT_EQ(done.Status(), TaskStatus::Succeeded);
}

TEST_F(Tasks, ARoutineEndsAsSoonAsItsEntityIsSwitchedOffOrDestroyed) {
    auto& host = Entity::Create("Host").AddComponent<Component>();
    const Task<> switchedOff = host.StartRoutine(Outer());
    host.Owner().SetActive(false);
    EXPECT_EQ(switchedOff.Status(), TaskStatus::Cancelled);
    host.Owner().SetActive(true);
    const Task<> destroyed = host.StartRoutine(DestroyOwner(host));
    Step(2);
    EXPECT_EQ(destroyed.Status(), TaskStatus::Cancelled);
    // All three notes come from the first routine, whose guard ran when it was switched off.
    // Switching the entity on again did not restart it, and "too late" is absent.
    EXPECT_EQ(Notes(), "first inner guard");
}

} // namespace
} // namespace Engine
