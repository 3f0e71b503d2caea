/*
 * Checks movement along a path first as plain arithmetic and then on live entities. The first two
 * tests call the sampling and rotation functions without an engine. The others play animators on
 * entities, run the clock for a known time and compare position, alpha and the number of
 * completion callbacks.
 */
#include "fx/Core.Lerp/LerpAnimatorAlphaComponent.h"
#include "fx/Core.Lerp/LerpPath.h"
#include "fx/Core.Lerp/SequenceAnimator.h"
#include "tests/kit/EngineTest.h"

namespace Core::Lerping {
namespace {

AnimationTargetPtr Point(float x, float y) {
    return std::make_shared<AnimationTargetPoint>(Vec3(x, y, 0));
}

TEST(LerpPath, TheBendFollowsTheDirectionAndTheMirrorFlags) {
    struct Case {
        Vec2 end;
        bool mirrors;
        MotionMode mode;
        Vec2 halfway;
    };
    // Curve values are fractions of the way's length, X along the direction and Y to its left. For
    // (10, 0) the midpoint (5, 0) gains 1 along and 2 aside, which gives (6, 2). Going to (-10,
    // 0), the left side points down, and the mirror flags turn the bend up again. In absolute mode
    // the curve replaces the straight line: 0.1 of 10 along gives 1, not 5 + 1. A zero way gives
    // no bend, and an unknown mode the plain midpoint.
    const Case cases[] = {
        {{10, 0}, true, MotionMode::Relative, {6, 2}},
        {{-10, 0}, true, MotionMode::Relative, {-6, 2}},
        {{-10, 0}, false, MotionMode::Relative, {-6, -2}},
        {{0, -10}, true, MotionMode::Relative, {-2, -6}},
        {{0, 10}, true, MotionMode::Absolute, {-2, 1}},
        {{0, 0}, true, MotionMode::Relative, {0, 0}},
        {{10, 0}, true, MotionMode(7), {5, 0}},
    };
    for (const Case& each : cases) {
        const LerpAnimation animation{.MotionMode = each.mode,
                                      .PositionCurveX = Curve::Constant(0.1f),
                                      .PositionCurveY = Curve::Constant(0.2f),
                                      .MirrorHorizontal = each.mirrors,
                                      .MirrorVertical = each.mirrors};
        const Vec2 position = Sample(animation, {}, {.Position = Vec3(each.end, 0)}, 0.5f).Position;
        EXPECT_LT(glm::distance(position, each.halfway), 1e-4f) << &each - cases;
    }
}

TEST(LerpPath, TurnsTheShortWayOnlyWhereAsked) {
    const LerpAnimation animation{.UseNearestRotationY = true, .UseNearestRotationZ = true};
    // X was not asked for and stays 10. Y differs by exactly 180, so neither way is shorter and it
    // stays 190. Z goes from 350 to 370, a turn of 20 instead of one of 340 backwards.
    EXPECT_EQ(GetNearestRotation(animation, {350, 10, 350}, {10, 190, 10}), Vec3(10, 190, 370));
    // Negative angles come back from the conversion in the range from 0 to 360.
    EXPECT_LT(glm::distance(ToEulerDegrees(FromEulerDegrees({20, -30, -10})), Vec3(20, 330, 350)), 1e-3f);
}

class LerpTest : public Kit::EngineTest {
protected:
    int callbacks = 0;
    // Handed to the moves as their completion callback, so the counter tells how many of them
    // reached their end.
    std::function<void()> count = [this] { ++callbacks; };
};

TEST_F(LerpTest, RidesOnALiveStartDuringTheDelayAndThenFollowsALiveEnd) {
    Entity& mover = Entity::Create("Mover");
    auto& sprite = mover.AddComponent<SpriteRenderer>();
    mover.AddComponent<LerpAnimatorAlphaComponent>();
    Entity& start = Entity::Create("Start");
    Entity& end = Entity::Create("End");
    start.SetLocalScale(2);
    const auto live = [](Entity& entity) { return std::make_shared<AnimationTargetTransform>(entity, true); };
    const Task<> play =
        LerpAnimator({.AlphaCurve = Curve::Constant(0.5f)}).Play({mover, live(start), live(end), 0.5f, count}, false);

    start.SetPosition(Vec2(0, 4));
    RunFor(0.4);
    // Still within the delay of 0.5 s: the mover goes along with its start, and its alpha is left
    // alone.
    EXPECT_EQ(mover.Position(), Vec3(0, 4, 0));
    EXPECT_EQ(sprite.GetColor().a, 1);
    end.SetPosition(Vec2(10, 4));
    RunFor(0.6);
    // One second has passed, half of it delay. The remaining half second covers 5 of the 10 units,
    // although the end was moved after the start of the play.
    EXPECT_NEAR(mover.Position().x, 5, 0.2f);
    Await(play);
    EXPECT_EQ(mover.Position(), Vec3(10, 4, 0));
    EXPECT_EQ(mover.LocalScale(), Vec3(2));
    EXPECT_EQ(sprite.GetColor().a, 0.5f);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(LerpTest, ASecondPlayCompletesTheFirstAndACancelledOneStaysPut) {
    Entity& first = Entity::Create("First");
    Entity& second = Entity::Create("Second");
    LerpAnimator animator({.TimeSource = TimeSource::Distance, .Speed = 4});
    const CancellationSource source;
    animator.Play({first, Point(0, 0), Point(8, 0), 0, count}, false).Forget();
    const Task<> play = animator.Play({second, Point(0, 0), Point(8, 0), 0, count}, false, source.Token());
    // The second Play finishes the first move on the spot, callback included, so no frame is run
    // before this check.
    EXPECT_EQ(first.Position().x, 8);

    RunFor(0.5);
    source.Cancel();
    RunFor(2);
    // At speed 4 half a second covers 2 units. The cancelled move stays there, its task succeeds,
    // and its callback is not called, which leaves the count at the first move's 1.
    EXPECT_NEAR(second.Position().x, 2, 0.1f);
    EXPECT_EQ(play.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(LerpTest, ParallelMovesStartWhereTheirObjectsStandAndOutliveADestroyedOne) {
    Entity& doomed = Entity::Create("Doomed");
    Entity& late = Entity::Create("Late");
    late.SetPosition(Vec2(2, 0));
    SequenceAnimator animator(LerpAnimation{});
    // A null source means the place where the object stands when the play starts: the late one
    // goes from 2 to 4.
    animator.Data = {{doomed, nullptr, Point(1, 1), 0, count}, {late, nullptr, Point(4, 0), 1, count}};
    const Task<> play = animator.Play(false);
    doomed.Destroy();
    RunFor(1.5);
    // The delay of 1 s leaves half a second of movement, which is halfway between 2 and 4.
    EXPECT_NEAR(late.Position().x, 3, 0.05f);
    Await(play);
    // The destroyed object's callback is dropped, and the sequence still comes to its end.
    EXPECT_EQ(callbacks, 1);

    animator.Data.clear();
    // With nothing to play, the task is already done and a message is logged, so a caller that
    // awaits it is not held up.
    EXPECT_TRUE(animator.Play(false).IsDone());
    EXPECT_TRUE(Logged().Has("Different amount of sources and targets!"));
    EXPECT_TRUE(LerpAnimator().Play({late}, false).IsDone());
    EXPECT_TRUE(Logged().Has("Animation is not set!"));
}

} // namespace
} // namespace Core::Lerping
