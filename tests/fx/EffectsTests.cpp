/*
 * Plays effects through IEffectsManager and follows them from request to reuse: instantiated,
 * following a target, ended by their lifecycle or by a kill, then hidden for the next request. The
 * fixture writes small templates and a settings asset that ties keys to them, and registers the
 * settings before each test. Play can return before the instance exists, so tests that need the
 * view go through Show or await the instantiation. CountData and CountView stand for an effect
 * described by an object of its own and not by a registered key.
 */
#include "engine/scene/Scene.h"
#include "fx/Core.Effects/EffectLifecycles.h"
#include "fx/Core.Effects/EffectSettings.h"
#include "fx/Core.Effects/EffectView.h"
#include "fx/Core.Effects/EffectsInstaller.h"
#include "interfaces/Core.Interface.Effects/IEffectsManager.h"
#include "tests/kit/EngineTest.h"

namespace Core::Effects {
namespace {

struct CountData final : GenericEffectData {
    using GenericEffectData::GenericEffectData;
    int Count = 3;
};

class CountView final : public GenericEffectViewOf<CountData> {
    ENGINE_TYPE(CountView, GenericEffectView)

    int Shown = 0;

protected:
    // Waits a few frames to make the preparation last, then records what it finds. An owner that
    // is already active gives -1, so a Shown of 3 proves both that the data arrived and that the
    // view was prepared while hidden.
    Task<> OnInitialize(CancellationToken token) override {
        co_await Frames(5, token);
        Shown = Owner().IsActiveSelf() ? -1 : GetEffectData()->Count;
    }
};

class EffectsTest : public Kit::EngineTest {
protected:
    // The values must match the "_key" numbers in settings/Test.json below.
    enum Key { Timed = 1, Trail, Bare, Endless };

    EffectsTest() {
        WriteAsset("templates/Timed.json",
                   R"({"EffectView": {"_lifecycle": {"__type": "TimeDurationLifecycle", "_duration": 2}},
            "TransformFollower": {}, "SpriteRenderer": {"sprite": "art/board/blast"}})");
        WriteAsset("templates/Trail.json", R"({"ParticleSystem": {"loop": true, "rate": 20}, "TransformFollower": {},
            "TrailEffectView": {"_particleSystem": ".", "_lifecycle": {"__type": "EffectInfiniteLifecycle"}}})");
        WriteAsset("templates/Bare.json", "{}");
        WriteAsset("templates/Count.json", R"({"CountView": {}, "TransformFollower": {}})");
        // Key 4 shows the trail template as a simple effect, whose infinite lifecycle never ends
        // by itself. Key 3 asks for a trail from a template without any components, to provoke the
        // error.
        WriteAsset("settings/Test.json", R"({"__type": "EffectSettings", "_effects": [
            {"__type": "SimpleEffectData", "_key": 1, "_asset": "templates/Timed"},
            {"__type": "TrailEffectData", "_key": 2, "_asset": "templates/Trail", "_completeDuration": 0.5},
            {"__type": "TrailEffectData", "_key": 3, "_asset": "templates/Bare"},
            {"__type": "SimpleEffectData", "_key": 4, "_asset": "templates/Trail"}]})");
    }

    Runtime::Installers Installers() override { return {std::make_shared<EffectsInstaller>()}; }

    void SetUp() override {
        EngineTest::SetUp();
        // Has to follow the base SetUp and precede any use of templates/Count, which names
        // CountView.
        TypeRegistry::Current().Add<CountView>();
        effects = ProjectContainer().Resolve<IEffectsManager>();
        settings = Assets::Load<EffectSettings>("settings/Test");
        effects->Register(settings.Get());
    }

    // Returns only once the instance exists, so callers can use View() straight away.
    std::shared_ptr<IEffect> Show(Key key, const EffectTarget& target = {}) {
        const auto effect = effects->Play(key, target);
        WaitUntil([&] { return effect->Instantiated(); });
        return effect;
    }

    Ref<IEffectsManager> effects;
    Ref<EffectSettings> settings;
};

TEST_F(EffectsTest, AnEffectFollowsItsTargetForItsTimeAndItsInstanceIsReused) {
    Entity& target = Entity::Create("Target");
    target.SetLocalScale(Vec3(2, 3, 4));
    const auto effect = Show(Timed, target);
    const Ref<Entity> view = effect->View();
    target.SetPosition(Vec2(5, 6));
    // Just short of the two-second lifetime, so the effect must still be active here and finish
    // within the 0.2 s allowed below.
    RunFor(1.9);
    EXPECT_EQ(view->Position(), Vec3(5, 6, 0));
    // The follower takes over x and y of the target's scale; z comes out as 0 although the target
    // has 4.
    EXPECT_EQ(view->LocalScale(), Vec3(2, 3, 0));
    EXPECT_TRUE(IsActive(effect, Timed));

    Await(effect->Completion(), 0.2);
    EXPECT_FALSE(view->IsActiveSelf());
    // The finished instance was only deactivated, and the next effect of the same key gets that
    // very entity back.
    EXPECT_EQ(Show(Timed)->View(), view);
}

TEST_F(EffectsTest, AnEffectIsSeenOnlyWhileItLasts) {
    Build(R"({"Camera": {}})");
    const auto empty = Capture().Bytes;
    const auto effect = Show(Timed);
    // Comparing inside EXPECT_TRUE keeps a failure from printing whole images.
    EXPECT_TRUE(Capture().Bytes != empty);
    SaveCapture("effect");
    effect->Kill();
    EXPECT_TRUE(Capture().Bytes == empty);
}

TEST_F(EffectsTest, KillEndsExactlyTheEffectsOfThatKeyAndTarget) {
    // The last effect is not waited for, so the kill also has to reach one that may still be
    // loading.
    const std::array all = {Show(Timed, Vec3(1)), Show(Timed, Vec3(1)), Show(Timed, Vec3(2)), Show(Endless, Vec3(1)),
                            effects->Play(Timed, Vec3(1))};
    // Names another template on purpose: effects are matched by key and target alone. Entries 0, 1
    // and 4 end, while entry 2 has another target and entry 3 another key.
    effects->Kill(EffectKeyData(Timed, TemplateReference("templates/Bare")), Vec3(1));
    Step(3);
    EXPECT_EQ(std::ranges::count_if(all, &IEffect::IsCompleted), 3);
    EXPECT_FALSE(all[2]->IsCompleted() || all[3]->IsCompleted());
    effects->KillAll();
    EXPECT_TRUE(Scene::Current().FindComponents<EffectView>().empty());
}

TEST_F(EffectsTest, ATrailRunsOutWhereItIs) {
    Entity& target = Entity::Create("Target");
    const auto effect = Show(Trail, target);
    RunFor(0.5);
    // From here the trail stops emitting and no longer follows: the target jumps to (9, 9), but
    // the view stays at the origin. After 0.4 of the 0.5 s completion time, particles must still
    // be alive.
    const Task<> completing = effect->Complete();
    target.SetPosition(Vec2(9, 9));
    RunFor(0.4);
    const auto& particles = *effect->View()->GetComponent<ParticleSystem>();
    EXPECT_TRUE(particles.IsAlive() && !particles.IsEmitting());
    EXPECT_EQ(effect->View()->Position(), Vec3());
    Await(completing, 0.2);
    EXPECT_TRUE(effect->IsCompleted());
}

TEST_F(EffectsTest, AGenericViewIsPreparedUnseenAndLivesAsItsDescriptionSays) {
    const auto lifecycle = std::make_shared<EffectManualLifecycle>();
    const auto effect = effects->Play(std::make_shared<CountData>("templates/Count", lifecycle), Vec3(4));
    // The view's initialization spans several frames, so the position and the count can be read
    // only after this.
    Await(effect->InstantiateCompletionSource().GetTask());
    EXPECT_TRUE(effect->View()->IsActiveSelf());
    EXPECT_EQ(effect->View()->GetComponent<CountView>()->Shown, 3);
    EXPECT_EQ(effect->View()->Position(), Vec3(4));
    // This effect refuses a new target once it is shown.
    EXPECT_THROW(effect->SetTarget({}), StateError);

    // A manual lifecycle has no time limit; cancelling it is what ends the effect.
    lifecycle->Cancel();
    Await(effect->Completion(), 0.1);
    EXPECT_FALSE(effect->View()->IsActiveSelf());
}

TEST_F(EffectsTest, WarmingLeavesIdleInstances) {
    Await(effects->Warm(settings->Effects()[0], 3));
    // Inactive objects are included because warmed instances wait hidden.
    EXPECT_EQ(Scene::Current().FindComponents<EffectView>(Search::IncludeInactive).size(), 3u);
    // With an idle instance at hand, the effect is ready inside Play itself, without the wait that
    // Show makes.
    EXPECT_TRUE(effects->Play(Timed, {})->Instantiated());
}

TEST_F(EffectsTest, WhatCannotBeShownEndsOrIsReported) {
    ExpectError("There's no registered effect with key 7");
    // An unknown key is logged, and the caller still gets an effect object, one that does not
    // report itself completed. An empty key passes without an error, whereas null data throws.
    EXPECT_FALSE(effects->Play(7, {})->IsCompleted());
    EXPECT_TRUE(effects->Play(EffectKeyData(), {})->Key().IsEmpty());
    EXPECT_THROW(effects->Play(std::shared_ptr<IEffectData>(), {}), RangeError);

    ExpectError("has no TrailEffectView");
    // The effect must complete in spite of the error, or whoever awaits it would be stuck.
    Await(effects->Play(Bare, {})->Completion());
    ExpectError("Overriding effect with key");
    effects->Register(settings.Get());

    const auto endless = Show(Endless);
    // Destroying the entity from outside must also complete the effect, since its infinite
    // lifecycle would not.
    endless->View()->Destroy();
    Await(endless->Completion(), 0.1);
}

} // namespace
} // namespace Core::Effects
