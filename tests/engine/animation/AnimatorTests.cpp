/*
 * Builds animators and skeletons from JSON settings and checks the pose they give to one child
 * part. Make creates the entity, a test then sets triggers or bools or plays something, lets time
 * pass, and reads the current state and the part's transform. Advance hands a component an exact
 * time, while Step and RunFor let the engine run. The part rests away from the origin, so a return
 * to rest differs from a position of zero.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/scene/Template.h"
#include "engine/tasks/FrameLoop.h"
#include "tests/kit/EngineTest.h"

namespace Engine {
namespace {

class AnimatorTest : public Kit::EngineTest {
protected:
    /// An entity with the given component, and the child "Part" at (10, 20).
    template <class T = Animator>
    T& Make(std::string_view settings) {
        // The settings are bare pairs without outer braces, as they are placed inside the
        // component's own object. Doubled braces are literal ones for the formatter.
        Entity& root = Build(fmt::format(R"({{"{}": {{{}}}, "children": {{"Part": {{"position": [10, 20]}}}}}})",
                                         T::TypeName, settings));
        part = root.Find("Part");
        return *root.GetComponent<T>();
    }

    // The child made by the latest Make.
    Ref<Entity> part;
};

// Switches the animator's entity off while the animator is still entering a state.
class HideOnEnter final : public StateBehaviour {
    ENGINE_TYPE(HideOnEnter, StateBehaviour)

    void OnStateEnter(Animator& animator, const AnimatorState&, int) override { animator.Owner().SetActive(false); }
};

TEST_F(AnimatorTest, ATriggerEntersItsStateAndWhatIsNoLongerAnimatedGoesBackToRest) {
    Animator& animator = Make(R"("states": {"Idle": {}, "Show": {"next": "Idle",
        "Part:scale": [[0, 0], [1, 2, "InQuad"]], "Part:position.y+": [[0, -8], [1, 0]], "Part:active": [[0, false], [0.25, true]]}})");
    animator.SetTrigger("Show");
    // Takes the trigger without letting time pass, so the tracks stand at their first keys.
    animator.Advance(0);
    EXPECT_EQ(animator.CurrentState().Name, "Show");
    EXPECT_EQ(animator.CurrentState().Length, 1);
    EXPECT_FALSE(part->IsActiveSelf());

    // Halfway, InQuad gives 0.25 of 2, a scale of 0.5. The "+" track adds to the rest position: 20
    // - 4 = 16. The part has been active since 0.25.
    animator.Advance(0.5f);
    EXPECT_EQ(animator.CurrentState().NormalizedTime, 0.5f);
    EXPECT_EQ(part->LocalScale(), Vec3(0.5f, 0.5f, 1));
    EXPECT_EQ(part->LocalPosition(), Vec3(10, 16, 0));
    EXPECT_TRUE(part->IsActiveSelf());

    RunFor(0.6);
    EXPECT_EQ(animator.CurrentState().Name, "Idle");
    EXPECT_EQ(part->LocalScale(), Vec3(1));
    // Idle does not animate the scale, so a value set from outside must last.
    part->SetLocalScale(3);
    Step();
    EXPECT_EQ(part->LocalScale(), Vec3(3));
}

// How large a part grows while a state loops, whatever the moment: for those that keep clear of it.
TEST_F(AnimatorTest, ALoopingStateTellsHowLargeItScalesEachPart) {
    Animator& animator = Make(R"("states": {"Idle": {}, "Breathe": {"while": "Breathing", "loop": true,
        "Part:scale": [[0, 1], [0.6, 1.06, "InOutSine"], [1.2, 1]], "Part:scale.y*": [[0, 1], [0.5, 1.5]]},
        "Grow": {"Part:scale": [[0, 1], [1, 3]]}})");
    Step();
    EXPECT_TRUE(animator.LoopedScales().empty());
    animator.SetBool("Breathing", true);
    Step();
    const auto scales = animator.LoopedScales();
    ASSERT_EQ(scales.size(), 1u);
    EXPECT_EQ(scales[0].first, "Part");
    // The peaks are taken track by track: y gives 1.5, not 1.5 times 1.06.
    EXPECT_FLOAT_EQ(scales[0].second.x, 1.06f);
    EXPECT_FLOAT_EQ(scales[0].second.y, 1.5f);
    // A state that plays once is not looked at, however large it makes a part.
    animator.SetBool("Breathing", false);
    animator.SetTrigger("Grow");
    Step();
    EXPECT_TRUE(animator.LoopedScales().empty());
}

TEST_F(AnimatorTest, BoolsChooseTheRestingStateAndTriggersStayLatched) {
    Animator& animator =
        Make(R"("states": {"Idle": {}, "Pulse": {"while": "Breathing & !Locked", "loop": true, "length": 1},
        "Press": {"to": {"Idle": "Release"}}})");
    const auto after = [&](auto change) {
        change();
        Step();
        return animator.CurrentState().Name;
    };
    EXPECT_EQ(after([&] { animator.SetBool("Breathing", true); }), "Pulse");
    EXPECT_EQ(after([&] { animator.SetBool("Locked", true); }), "Idle");
    // Idle has no use for Release, but it stays set. Once Press is entered, it leads back to Idle
    // in the next frame and is used up, so the Press played last stays.
    EXPECT_EQ(after([&] { animator.SetTrigger("Release"); }), "Idle");
    EXPECT_EQ(after([&] { animator.SetTrigger("Press"); }), "Press");
    EXPECT_EQ(after([] {}), "Idle");
    EXPECT_EQ(after([&] { animator.Play("Press"); }), "Press");
}

TEST_F(AnimatorTest, AReactivatedEntityStartsAfresh) {
    Animator& animator = Make(R"("states": {"Idle": {}, "Hide": {"Part:scale": 0}})");
    animator.Play("Hide");
    animator.SetTrigger("Hide");
    animator.Owner().SetActive(false);
    // Triggers set before and during the inactive time must both be forgotten, or Hide would be
    // entered again.
    animator.SetTrigger("Hide");
    animator.Owner().SetActive(true);
    // The rest pose is back before another frame has run.
    EXPECT_EQ(part->LocalScale(), Vec3(1));
    Step();
    EXPECT_EQ(animator.CurrentState().Name, "Idle");
}

TEST_F(AnimatorTest, ALaterLayerWinsAndBlendsBackInRealTime) {
    Animator& animator = Make(R"("unscaled": true, "states": {"Idle": {"Part:position.x": 0}},
        "layers": {"React": {"Idle": {"blend": 0.5}, "React": {"Part:position.x": 100, "length": 0.1, "next": "Idle"}}})");
    // Stops scaled time, so that only an unscaled animator moves on.
    Time::SetScale(0);
    animator.SetTrigger("React");
    Step();
    EXPECT_EQ(animator.CurrentState(animator.LayerIndex("React")).Name, "React");
    EXPECT_EQ(part->LocalPosition().x, 100);
    RunFor(0.3);
    // React ends after 0.1 and the blend takes 0.5, so at 0.3 it is under way. At 0.7 it is over,
    // and the first layer's 0 shows.
    EXPECT_NEAR(part->LocalPosition().x, 40, 15);
    RunFor(0.4);
    EXPECT_EQ(part->LocalPosition().x, 0);
}

TEST_F(AnimatorTest, ABehaviourMayDeactivateItsAnimator) {
    // The type has to be registered before Make reads its name from the settings.
    TypeRegistry::Current().Add<HideOnEnter>();
    // Layer B has a Go of its own, so a layer is still to be handled when the first one switches
    // the entity off.
    Animator& animator = Make(
        R"("states": {"Idle": {}, "Go": {"behaviours": [{"__type": "HideOnEnter"}]}}, "layers": {"B": {"Idle": {}, "Go": {}}})");
    animator.SetTrigger("Go");
    Step();
    EXPECT_FALSE(animator.Owner().IsActiveSelf());
}

TEST_F(AnimatorTest, MistakesAreReported) {
    // In turn: no states, an unknown next state, a misspelt setting, keys that are not pairs, and
    // an unknown easing.
    for (const char* states : {R"({})", R"({"A": {"next": "B"}})", R"({"A": {"lop": true}})",
                               R"({"A": {":scale.x": [1, 2]}})", R"({"A": {":scale": [[0, 1, "Wobbly"]]}})"}) {
        EXPECT_THROW(Make(fmt::format(R"("states": {})", states)), AssetError) << states;
    }
    // A missing part is reported but does not stop the build, even for a state that is not
    // entered.
    ExpectError("animates 'Prat:scale', which is not there");
    Make(R"("states": {"Idle": {}, "Rare": {"Prat:scale": 1}})");
}

TEST_F(AnimatorTest, ASkeletonPlaysWhatIsQueuedAfterEachEnd) {
    Skeleton& skeleton = Make<Skeleton>(R"("start": "idle", "clips": {
        "idle": {"loop": true, "Part:position.x": [[0, 0], [1, 4]]}, "tap": {"Part:position.y": [[0, 0], [1, 8]]}})");
    skeleton.Advance(0);
    // 1.5 into a loop of length 1 is its middle, so x is 2.
    skeleton.Advance(1.5f);
    EXPECT_EQ(part->LocalPosition(), Vec3(2, 20, 0));

    int completions = 0;
    const auto tap = skeleton.Queue(0, "tap", false);
    tap->TimeScale = 2;
    tap->Completed.Connect([&](const TrackEntry&) { ++completions; });
    skeleton.Advance(0.25f);
    EXPECT_EQ(part->LocalPosition(), Vec3(3, 20, 0));
    // Ends the second round of the loop at 2.0, where tap takes over. The next 0.25 counts double,
    // so tap stands at 0.5 with y at 4, and x, which it does not animate, is back at 10.
    skeleton.Advance(0.25f);
    skeleton.Advance(0.25f);
    EXPECT_EQ(part->LocalPosition(), Vec3(10, 4, 0));
    RunFor(2);
    // A clip that does not loop holds its last key and completes once, however long it stays.
    EXPECT_EQ(part->LocalPosition().y, 8);
    EXPECT_EQ(completions, 1);

    skeleton.ClearTracks();
    skeleton.ResetToSetupPose();
    EXPECT_EQ(part->LocalPosition(), Vec3(10, 20, 0));
    EXPECT_THROW(skeleton.Play(0, "wave", false), ArgumentError);
}

} // namespace
} // namespace Engine
