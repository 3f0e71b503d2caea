/*
 * Checks the motion code of the board: easing curves, routines that report a value frame by frame,
 * splines, layer switching, and an animator state that plays skeletal clips. Run drives a routine
 * to its end while callbacks gather what it reports, and the tests compare those values with the
 * ones the curves should give.
 */
#include "board/Game.CoreKernel.AnimationsGraph/GraphAnim.h"
#include "board/Game.CoreKernel.AnimationsGraph/Motion/AnimationsHelper.h"
#include "board/Game.CoreKernel.AnimationsGraph/Motion/Interpolation.h"
#include "board/Game.CoreKernel.AnimationsGraph/Skeletal/SkeletalStateBehaviour.h"
#include "board/Game.CoreKernel.AnimationsGraph/Skeletal/SkeletalStateEventHandler.h"
#include "board/Game.CoreKernel.AnimationsGraph/Spline/SplineMoves.h"
#include "engine/animation/Animator.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Entity.h"
#include "tests/kit/EngineTest.h"

namespace Game::CoreKernel {

namespace {

/// Counts the calls that a template wires to it.
class Bell final : public Component {
    ENGINE_TYPE(Bell, Component)

    void Expose(Actions& action) override { action("Ring", &Bell::Ring); }
    void Ring() { ++Rings; }

    int Rings = 0;
};

class MotionTest : public Kit::EngineTest {
protected:
    void Run(Routine routine) {
        // The routine steps before the engine does, so its first report comes before a frame has
        // passed.
        while (routine.Step()) {
            Step();
        }
    }
};

bool Near(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < 1e-3f;
}

TEST_F(MotionTest, EasingsHaveTheirShapes) {
    using namespace Easing;
    // Inputs outside 0 to 1 are clamped: Linear gives 0 at -1, and Quartic::In gives 1 at 1.5.
    // Elastic::InOut misses both ends by 2^-11, about 0.000488. Quintic::Out at 0.5 is 1 - 0.5^5 =
    // 0.96875.
    const std::vector<std::tuple<EasingFunc, float, float>> cases = {
        {Default, 0.5f, 0.75f},
        {Linear, -1, 0},
        {Quartic::In, 1.5f, 1},
        {Quintic::Out, 0.5f, 0.96875f},
        {Circular::InOut, 0.75f, 0.933013f},
        {Elastic::Out, 0.2f, 1.25f},
        {Elastic::In, 0, 0},
        {Elastic::InOut, 1, 1.000488f},
        {Elastic::InOut, -1, -0.000488f},
        {Elastic::InOut, 0.4f, -0.125f},
        {Back::In, 0.5f, -0.087698f},
        {Back::Out, 0.5f, 1.087698f},
        {Back::InOut, 0.25f, -0.099682f},
        {Bounce::Out, 0.5f, 0.765625f},
        {Mix(Quadratic::In, {}, 2), 0.5f, 0.75f},
    };
    for (const auto& [easing, k, expected] : cases) {
        EXPECT_NEAR(easing(k), expected, 1e-5f) << "at " << k;
    }
}

TEST_F(MotionTest, InterpolationReportsEachFrameAndEndsExactly) {
    std::vector<int> values;
    // The values fit frames of 1/60 s: the shares are 0, 0.278, 0.556, 0.833 and 1, and fractions
    // are cut, not rounded, so 2.78 becomes 2.
    Run(Interpolate(0, 10, 0.06f, [&](int value) { values.push_back(value); }, Easing::Linear));
    // With no duration the end value is reported once, and the start value not at all.
    Run(Interpolate(0, 7, 0, [&](int value) { values.push_back(value); }));
    EXPECT_EQ(values, (std::vector{0, 2, 5, 8, 10, 7}));
    EXPECT_THROW(Run(Interpolate(0.0f, 1.0f, 1, {})), ArgumentError);
}

TEST_F(MotionTest, AShakeKeepsToItsStrengthAndEndsAtRest) {
    std::vector<Vec3> offsets;
    Run(SimpleShake({2, 0, 5}, 0.5f, 10, [&](Vec3 offset) { offsets.push_back(offset); }));
    EXPECT_EQ(offsets.front(), Vec3());
    EXPECT_EQ(offsets.back(), Vec3());
    EXPECT_NE(offsets[8], Vec3());
    // The strength limits x, but z stays at rest in spite of its strength of 5.
    EXPECT_TRUE(std::ranges::all_of(offsets, [](Vec3 o) { return std::abs(o.x) <= 2 && o.y == 0 && o.z == 0; }));
    EXPECT_THROW(Run(SimpleShake({}, 0, 1, [](Vec3) {})), RangeError);
}

TEST_F(MotionTest, LeavingTheBoardsLayerRaisesTheOrderOnce) {
    using enum AnimationsHelper::Layer;
    Entity& entity = Build(R"({"layer": 3, "SortingGroup": {}, "children": {"Child": {}}})");
    // Overlay and UICamera share one raised order: the second switch must not add 5 again, nor the
    // repeated Gameplay take it off twice.
    for (const auto& [layer, order] : {std::pair{Overlay, 5}, {UICamera, 5}, {Gameplay, 0}, {Gameplay, 0}}) {
        AnimationsHelper::SwitchLayer(&entity, layer);
        EXPECT_EQ(entity.GetComponent<SortingGroup>()->SortingOrder(), order);
        EXPECT_EQ(entity.Find("Child")->Layer(), entity.Layer());
    }
    // The legs are 1 and 3 long and turn by 90 degrees; the rotation expected is a quarter of that
    // turn.
    const auto bend = AnimationsHelper::GetMiddleRotation({0, 0, 0}, {0, 1, 0}, {-3, 1, 0});
    EXPECT_NEAR(ToEulerDegrees(bend.Rotation).z, 22.5f, 0.01f);
}

TEST_F(MotionTest, SplinesAreTimedBySpacingAndWrapWhenLooped) {
    // Spacing ignores z, so the first two points fall together and leave three keyframes. The
    // remaining gaps of 3 and 4 put them at 0, 3 and 7 of the 7 seconds.
    const CatmullRomSpline path({{0, 0, 0}, {0, 0, 9}, {3, 0, 0}, {3, 4, 7}}, false, 7, 0, true, true);
    EXPECT_EQ(path.Keyframes(), 3);
    EXPECT_EQ(path.GetTime(1), 3);
    EXPECT_TRUE(Near(path.Get(3), {3, 0, 0}));
    EXPECT_TRUE(Near(path.Get(10), {3, 4, 7}));
    // The curve swings past 3 in x, while z runs straight: a quarter of the way from 0 to 7 is
    // 1.75.
    EXPECT_GT(path.Get(4).x, 3);
    EXPECT_FLOAT_EQ(path.Get(4).z, 1.75f);

    const CatmullRomSpline ring({{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 0, 0}}, true, 4);
    // 4.5 wraps to 0.5, and -0.5 to 3.5. Neighbours across the seam count too: x is (9 * 1 + 1) /
    // 16 = 0.625.
    EXPECT_TRUE(Near(ring.Get(4.5f), {0.625f, 0.625f, 0}));
    EXPECT_TRUE(Near(ring.Get(-0.5f), {0.625f, -0.625f, 0}));

    const Quat turned = FromEulerDegrees({0, 0, 40});
    // A quaternion and its negative are the same rotation, but a plain blend of the two would pass
    // through zero.
    EXPECT_NEAR(ToEulerDegrees(CatmullRomSplineQ({{turned, 0}, {-turned, 1}}).Get(0.5f)).z, 40, 0.01f);
    EXPECT_THROW(CatmullRomSpline(std::vector<Vec3>(), false, 0.0f), ArgumentError);
}

TEST_F(MotionTest, SplineMovesEndOnTheirLastKeyframes) {
    std::vector<Vec3> seen;
    const auto note = [&](Vec3 value) { seen.push_back(value); };
    Run(SplineP(TimedKeyframes{.Positions = {{Vec3(1), 0}}}, note));
    Run(SplineP(SpacedKeyframes{.Positions = {Vec3(1), Vec3(2)}}, note));
    EXPECT_TRUE(seen.empty());

    Run(SplinePS(SpacedKeyframes{.Positions = {Vec3(1), Vec3(2)}, .Scales = {Vec3(1), Vec3(-1)}, .Duration = 0.2f},
                 note, note));
    // Both callbacks write to one list, so the last two entries are the final position and the
    // final scale. The scale of -1 is cut at zero.
    EXPECT_TRUE(Near(seen[seen.size() - 2], Vec3(2)));
    EXPECT_EQ(seen.back(), Vec3());
    EXPECT_THROW(Run(SplinePR(SpacedKeyframes(), note, {})), ArgumentError);
}

TEST_F(MotionTest, AMotionReportsInItsFirstStepAndCanBeCutOff) {
    int reports = 0;
    const Callback<Vec3> count = [&](Vec3) { ++reports; };
    Routine motions[] = {
        Interpolate(Vec3(0), Vec3(1), 1, count),
        SimpleShake(Vec3(1), 1, 10, count),
        SplineP(SpacedKeyframes{.Positions = {Vec3(0), Vec3(1)}, .Duration = 1}, count),
    };
    for (Routine& motion : motions) {
        reports = 0;
        // The condition is asked between steps, so a motion of a whole second stops at exactly
        // three reports.
        Routine limited = GraphAnim::Limit(std::move(motion), [&] { return reports >= 3; });
        limited.Advance();
        EXPECT_EQ(reports, 1);
        Run(std::move(limited));
        EXPECT_EQ(reports, 3);
    }
}

TEST_F(MotionTest, AStatePlaysItsClipsAndMovesOnAfterTheLast) {
    TypeRegistry::Current().Add<SkeletalStateBehaviour, SkeletalStateEventHandler, Bell>();
    Entity& entity = Build(R"({
        "Bell": {},
        "SkeletalStateEventHandler": {"_trackCallbacks": [{"TrackName": "second", "OnStart": "Ring"}]},
        "Skeleton": {"clips": {"first": {"length": 1}, "second": {"length": 1}}},
        "Animator": {"states": {"Idle": {}, "Done": {}, "Go": {"behaviours": [{
            "__type": "SkeletalStateBehaviour", "TimeScale": 2, "_onCompleteTrigger": "Done",
            "_tracks": [{"Animation": "first"}, {"Animation": "second"}]}]}}}})");
    Animator& animator = *entity.GetComponent<Animator>();
    animator.SetTrigger("Go");
    // At TimeScale 2 a clip of one second lasts half a second: at 0.9 s the second one is playing
    // and has rung, and at 1.1 s both are over.
    RunFor(0.9);
    EXPECT_EQ(entity.GetComponent<Bell>()->Rings, 1);
    EXPECT_EQ(animator.CurrentState().Name, "Go");
    RunFor(0.2);
    EXPECT_EQ(animator.CurrentState().Name, "Done");
}

} // namespace

} // namespace Game::CoreKernel
