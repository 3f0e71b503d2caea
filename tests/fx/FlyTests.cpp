#include "engine/assets/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "fx/Core.Fly/FlyDebug.h"
#include "fx/Core.Fly/FlyInstaller.h"
#include "fx/Core.Fly/FlySystem.h"
#include "fx/Core.Lerp/LerpInstaller.h"
#include "tests/kit/EngineTest.h"

namespace Core::Fly {
namespace {

class FlyTest : public Kit::EngineTest {
protected:
    FlyTest() {
        WriteAsset("settings/TwoLegs.json", R"({"__type": "FlyAnimation", "_processors": [
            {"__type": "OffsetFlyProcessor", "_rangeX": [1, 1], "_rangeY": [2, 2], "_delay": [0.1, 0.1]},
            {"__type": "LerpFlyProcessor", "_active": false},
            {"__type": "LerpFlyProcessor", "_fixedDelay": true, "_delay": [0.5, 0.5]}]})");
    }

    Runtime::Installers Installers() override {
        return {std::make_shared<Lerping::LerpInstaller>(), std::make_shared<FlyInstaller>()};
    }

    IFlySystem& System() { return *ProjectContainer().Resolve<IFlySystem>(); }
    static FlyProcessors TwoLegs() { return Assets::Load<FlyAnimation>("settings/TwoLegs")->Processors(); }

    Entity& Projectile() {
        return Build(R"({"FlyItemUI": {"_view": "View", "_lerpAnimatorAlpha": "."}, "LerpAnimatorAlphaComponent": {},
                         "children": {"View": {"position": [-0.25, 0], "SpriteRenderer": {}}}})");
    }
};

TEST_F(FlyTest, WaitsUnseenScattersAndLandsItsVisiblePartOnTheTarget) {
    Entity& projectile = Projectile();
    const auto& sprite = *projectile.GetComponentInChildren<SpriteRenderer>();
    Entity& target = Entity::Create("Target");
    target.SetPosition(Vec2(10, 0));
    const Task<> flight = System().Play(projectile, Vec3(1, 2, 5), target, TwoLegs(), 3);
    target.SetPosition(Vec2(-50, 0));

    RunFor(0.25);
    EXPECT_EQ(projectile.Position(), Vec3(1, 2, 0));
    EXPECT_EQ(sprite.GetColor().a, 0);
    EXPECT_EQ(sprite.SortingOrder(), 3);
    RunFor(1.4);
    EXPECT_EQ(projectile.Position(), Vec3(2, 4, 0));
    EXPECT_EQ(sprite.GetColor().a, 1);

    float lastSeen = 0;
    WaitUntil([&] { return flight.IsDone() || (lastSeen = sprite.Owner().Position().x, false); }, 1.3);
    EXPECT_NEAR(lastSeen, 9.93f, 0.08f);
    EXPECT_FALSE(projectile.IsActiveSelf());
    EXPECT_EQ(projectile.Position(), Vec3());
}

TEST_F(FlyTest, OnlyACancellationBeforeTheLastLegFailsTheFlight) {
    for (const bool early : {true, false}) {
        Entity& projectile = Projectile();
        const CancellationSource source;
        const Task<> flight = System().Play(projectile, Vec3(10, 0, 0), TwoLegs(), 0, source.Token());
        RunFor(early ? 0.5 : 2);
        source.Cancel();
        EXPECT_EQ(flight.Status(), early ? TaskStatus::Cancelled : TaskStatus::Succeeded);
        EXPECT_EQ(projectile.IsActiveSelf(), early);
    }
}

TEST_F(FlyTest, FindsAnimationsByNameAndSurvivesALostProjectile) {
    Entity& projectile = Projectile();
    EXPECT_THROW(System().Play(projectile, Vec3(), "Nothing", 0).Forget(), Cancelled);
    EXPECT_TRUE(System().Play(projectile, Vec3(), FlyPath(), 0).IsDone());
    EXPECT_TRUE(projectile.IsActiveSelf());

    const Task<> flight = System().Play(projectile, Vec3(1), "Reward", 0);
    projectile.Destroy();
    EXPECT_THROW(Await(flight), Cancelled);
}

TEST_F(FlyTest, APreviewCleansUpItsCopies) {
    Entity& stage = Build(
        R"({"FlyDebug": {"_projectile": "A", "_source": "A", "_to": "B", "_count": 3, "_animation": "settings/fly/Reward"},
                              "children": {"A": {}, "B": {}}})");
    const Task<> preview = stage.GetComponent<FlyDebug>()->Test();
    EXPECT_EQ(stage.Children().size(), 5u);
    Await(preview);
    EXPECT_EQ(stage.Children().size(), 2u);
}

} // namespace
} // namespace Core::Fly
