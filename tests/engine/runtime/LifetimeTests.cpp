/*
 * Takes away a coroutine's owner, container or completion source while the coroutine waits, and
 * checks that it unwinds without being woken. Coroutines started through Waiter leave "guard" when
 * their frame is torn down and "resumed" when a wait ends normally, so the notes tell the two
 * apart. Tests start tasks, destroy something, let frames pass with Step, then compare statuses
 * and notes.
 */
#include "tests/engine/CoreTest.h"

namespace Engine {
namespace {

using Lifetime = CoreTest;

template <class Base>
struct Waiter : Base {
    Task<> Await(Task<> task) {
        // Made before the wait, so that it notes the end of the frame whether the coroutine
        // finishes or is cancelled.
        const Finally guard([] { CoreTest::Note("guard"); });
        co_await task;
        CoreTest::Note("resumed");
    }

    Task<> Poll() {
        const auto local = std::make_unique<bool>(false);
        // The condition reads a local in this coroutine's own frame and never turns true. Only
        // cancellation of the owner ends the wait, and polling must stop before the frame is
        // freed.
        co_await SuppressCancellation(Until([&] { return *local; }));
    }

    Task<> Retry() {
        while (true) {
            // Suppressing the cancellation of the inner wait must not hide that of the owner, or
            // the loop would start another wait for an object that is going away.
            co_await SuppressCancellation(Await(Delay(100)));
        }
    }
};

Waiter<Component>& NewWaiter() {
    return Entity::Create("Waiter").AddComponent<Waiter<Component>>();
}

TEST_F(Lifetime, AnOwnerDestroyedMidWaitIsCancelledAndFreedAtTheEndOfTheFrame) {
    auto& waiter = NewWaiter();
    const std::weak_ptr<Object> memory = waiter.weak_from_this();
    const CompletionSource<> source;
    const std::vector<Task<>> tasks = {waiter.Await(source.GetTask()), waiter.Poll(), waiter.Retry()};
    waiter.Owner().Destroy();
    Step();
    for (const Task<>& task : tasks) {
        EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
    }
    // A coroutine frame or timer that still held the waiter would keep this pointer alive.
    EXPECT_TRUE(memory.expired());
    source.TrySetResult();
    Step();
    // One guard comes from Await and one from the Await inside Retry; Poll has none. A "resumed"
    // here would mean that the late result reached a dead owner.
    EXPECT_EQ(Notes(), "guard guard");
}

TEST_F(Lifetime, AWaitThatEndsInTheFrameItsOwnerRetiresDoesNotWakeTheOwner) {
    auto& component = NewWaiter();
    const auto scene = NewChild();
    const auto object = scene->Create<Waiter<Object>>();
    const CompletionSource<> source;
    // Both kinds of owner wait on one source: a component that goes with its entity, and an object
    // that goes with its container. No frame passes before the result is set.
    const std::vector<Task<>> tasks = {component.Await(source.GetTask()), object->Await(source.GetTask())};
    component.Owner().DestroyImmediately();
    scene->Dispose();
    source.TrySetResult();
    for (const Task<>& task : tasks) {
        EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
    }
    EXPECT_EQ(Notes(), "guard guard");
}

TEST_F(Lifetime, AFrameWaitDoesNotWakeAnOwnerDestroyedEarlierInTheFrame) {
    auto& waiter = NewWaiter();
    waiter.Await(NextFrame()).Forget();
    waiter.Owner().DestroyImmediately();
    Step();
    EXPECT_EQ(Notes(), "guard");
}

TEST_F(Lifetime, AContainerTakesItsOwnTasksWithItButNotThoseOfItsParent) {
    const auto scene = NewChild();
    const auto lasting = ProjectContainer().Create<Waiter<Object>>();
    // Being injected by the scene as well must not tie this object's tasks to the scene, since the
    // project's container made it.
    scene->InjectInto(*lasting);
    const Task<> kept = lasting->Await(Frames(2));
    const Task<> lost = scene->Create<Waiter<Object>>()->Await(Frames(2));
    scene->Dispose();
    Step(2);
    EXPECT_EQ(kept.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(lost.Status(), TaskStatus::Cancelled);
}

TEST_F(Lifetime, AnObjectInjectedAgainByTheNextSceneCanWaitAgain) {
    const auto waiter = NewChild()->Create<Waiter<Object>>();
    const auto next = NewChild();
    next->InjectInto(*waiter);
    waiter->Await(Frames(2)).Forget();
    Step(2);
    EXPECT_EQ(Notes(), "resumed guard");
}

TEST_F(Lifetime, TheLastCopyOfADroppedSourceCancelsItsWaiters) {
    // Both elements are copies of one source, so the waiter stays pending until the second of them
    // is dropped.
    std::vector<CompletionSource<>> copies(2, CompletionSource<>());
    const Task<> task = NewWaiter().Await(copies[0].GetTask());
    copies.pop_back();
    EXPECT_FALSE(task.IsDone());
    copies.pop_back();
    EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
}

TEST_F(Lifetime, AHandlerMayDestroyItsSender) {
    auto signal = std::make_unique<Signal<std::string>>();
    // Emit is still running when this handler destroys the signal, and the handler connected after
    // it must still be called.
    signal->Connect([&](const std::string&) { signal.reset(); });
    signal->Connect(Note);
    signal->Emit("heard");

    auto source = std::make_unique<CompletionSource<>>();
    // Registered before the waiter, so the source is already gone when the waiter is to be
    // resumed.
    source->GetTask().WhenDone([&] { source.reset(); });
    NewWaiter().Await(source->GetTask()).Forget();
    source->TrySetResult();
    EXPECT_EQ(Notes(), "heard resumed guard");
}

TEST_F(Lifetime, ShutdownUnwindsEveryPendingTask) {
    const CompletionSource<> never;
    NewWaiter().Retry().Forget();
    std::make_shared<Waiter<Object>>()->Await(never.GetTask()).Forget();
    Kill();
    EXPECT_EQ(Notes(), "guard guard");
}

} // namespace
} // namespace Engine
