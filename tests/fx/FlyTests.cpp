/*
 * Exercises flights from the single projectile up to a burst drawn on screen. A flight is a list
 * of processors run one after another on a projectile, and the test steers time and looks at
 * position, colour and task status between the legs. Small animation and item assets are written
 * in the constructor, so that distances are known exactly. The burst test uses the game's own coin
 * and reward assets instead.
 */
#include "engine/assets/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "fx/Core.Fly/FlyDebug.h"
#include "fx/Core.Fly/FlyInstaller.h"
#include "fx/Core.Fly/FlySystem.h"
#include "fx/Core.Fly/ProjectileConfig.h"
#include "fx/Core.Fly/ProjectileItemView.h"
#include "fx/Core.Lerp/LerpInstaller.h"
#include "tests/kit/EngineTest.h"

namespace Core::Fly {
namespace {

class FlyTest : public Kit::EngineTest {
protected:
    FlyTest() {
        // The first leg scatters by exactly (1, 2), as both ends of its ranges are equal. The
        // second is switched off and must be skipped, and the third carries the projectile to its
        // target.
        WriteAsset("settings/TwoLegs.json", R"({"__type": "FlyAnimation", "_processors": [
            {"__type": "OffsetFlyProcessor", "_rangeX": [1, 1], "_rangeY": [2, 2], "_delay": [0.1, 0.1]},
            {"__type": "LerpFlyProcessor", "_active": false},
            {"__type": "LerpFlyProcessor", "_fixedDelay": true, "_delay": [0.5, 0.5]}]})");
        WriteAsset("settings/Coin.json", R"({"__type": "Item", "_sprite": "art/icons/coin"})");
        WriteAsset("settings/Gem.json", R"({"__type": "Item"})");
        WriteAsset("settings/Gems.json", R"({"__type": "ItemConfig", "_items": ["settings/Gem"]})");
        // The layer is a bit mask: 32 is bit 5, and 2147483680 is bit 31 plus bit 5. Both groups
        // thus cover layer 5, which lets a test see which of them answers.
        WriteAsset("settings/Projectiles.json", R"({"__type": "ProjectileConfig", "_groups": [
            {"_layer": 32, "_items": [{"__type": "ProjectileItem", "_itemReference": "settings/Coin", "_limitMax": 2}]},
            {"_layer": 2147483680, "_fallback": {"__type": "ProjectileItem", "_limitMax": 4},
             "_items": [{"__type": "ProjectileItemGroup", "_itemConfig": "settings/Gems", "_limitMax": 3}]}]})");
    }

    void SetUp() override {
        EngineTest::SetUp();
        TypeRegistry::Current().Add<Items::Item, Items::ItemConfig>();
    }

    Runtime::Installers Installers() override {
        return {std::make_shared<Lerping::LerpInstaller>(), std::make_shared<FlyInstaller>()};
    }

    IFlySystem& System() { return *ProjectContainer().Resolve<IFlySystem>(); }
    static FlyProcessors TwoLegs() { return Assets::Load<FlyAnimation>("settings/TwoLegs")->Processors(); }

    // The visible part stands 0.25 to the left of the root, so a test can tell whether the root or
    // the picture is brought to the target.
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
    // The target moves away after the start, yet the flight still ends near x = 10: the position
    // is taken when Play is called.
    target.SetPosition(Vec2(-50, 0));

    RunFor(0.25);
    // The start's depth of 5 is dropped, and the projectile waits at its start with alpha 0.
    EXPECT_EQ(projectile.Position(), Vec3(1, 2, 0));
    EXPECT_EQ(sprite.GetColor().a, 0);
    EXPECT_EQ(sprite.SortingOrder(), 3);
    RunFor(1.4);
    // The scatter is over: (1, 2) plus the offset (1, 2) gives (2, 4).
    EXPECT_EQ(projectile.Position(), Vec3(2, 4, 0));
    EXPECT_EQ(sprite.GetColor().a, 1);

    float lastSeen = 0;
    // The comma expression notes the position at each poll and yields false. It has to be noted on
    // the way, because landing switches the projectile off and puts it back at the origin.
    WaitUntil([&] { return flight.IsDone() || (lastSeen = sprite.Owner().Position().x, false); }, 1.3);
    // Had the root been aimed at the target, the picture would end near 9.75, outside the
    // tolerance.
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
        // The status is read without another frame, so cancelling must settle the flight at once.
        // After 0.5 s it fails and leaves the projectile switched on; after 2 s the last leg is
        // cut short, the flight counts as done and the projectile is put away.
        EXPECT_EQ(flight.Status(), early ? TaskStatus::Cancelled : TaskStatus::Succeeded);
        EXPECT_EQ(projectile.IsActiveSelf(), early);
    }
}

TEST_F(FlyTest, FindsAnimationsByNameAndSurvivesALostProjectile) {
    Entity& projectile = Projectile();
    // An unknown name ends in a cancellation, whereas an empty path is a flight that is already
    // over and leaves the projectile switched on.
    EXPECT_THROW(System().Play(projectile, Vec3(), "Nothing", 0).Forget(), Cancelled);
    EXPECT_TRUE(System().Play(projectile, Vec3(), FlyPath(), 0).IsDone());
    EXPECT_TRUE(projectile.IsActiveSelf());

    const Task<> flight = System().Play(projectile, Vec3(1), "Reward", 0);
    projectile.Destroy();
    EXPECT_THROW(Await(flight), Cancelled);
}

TEST_F(FlyTest, TheFirstGroupOfALayerDecidesOnTheProjectile) {
    const auto config = Assets::Load<ProjectileConfig>("settings/Projectiles");
    const auto limit = [&](std::string item, int layer) {
        const auto entry = config->TryGetItem(Items::ItemReference(std::move(item)).Guid(), layer);
        // Zero stands for no entry at all, which none of the configured limits uses.
        return entry ? entry->Limit().To : 0;
    };
    EXPECT_EQ(limit("settings/Coin", 5), 2);
    // Layer numbers wrap at 32, so 37 means bit 5 again.
    EXPECT_EQ(limit("settings/Coin", 37), 2);
    // The first group covers layer 5 but has neither the gem nor a fallback. The search ends
    // there, although the second group covers the layer too and lists the gem.
    EXPECT_EQ(limit("settings/Gem", 5), 0);
    EXPECT_EQ(limit("settings/Gem", 31), 3);
    // The coin is not listed for layer 31, so the group's fallback with its limit of 4 answers.
    EXPECT_EQ(limit("settings/Coin", 31), 4);
    EXPECT_EQ(limit("settings/Coin", 3), 0);
}

TEST_F(FlyTest, ABurstOfRewardsIsSeenOnItsWay) {
    Entity& stage = Build(R"({"children": {
        "Camera": {"Camera": {"orthographicSize": 12.8, "background": "#000000"}},
        "Canvas": {"Canvas": {"camera": "Camera"}, "CanvasScaler": {"reference": [1440, 2560]}}}})");
    const auto entry = ProjectContainer().Resolve<ProjectileConfig>()->TryGetItem(
        Items::ItemReference("settings/items/Coin").Guid(), 5);
    std::vector<Task<>> flights;
    for (int i = 0; i < entry->Limit().To; ++i) {
        Entity& projectile = Instantiate(entry->Projectile().Guid(), stage.Find("Canvas"));
        Await(projectile.GetComponent<ProjectileItemView>()->Initialize(
            Items::Consumable(Items::ItemReference("settings/Coin"), 1)));
        // Awaiting a view may let frames pass. The copies are therefore hidden until all are
        // ready, and the flights start together in the loop below.
        projectile.SetActive(false);
    }
    for (const auto& projectile : stage.Find("Canvas")->Children()) {
        flights.push_back(System().Play(*projectile, Vec3(0, -2, 0), Vec3(-4, 11, 0), "Reward", int(flights.size())));
    }
    const auto litBytes = [this] {
        // Counts colour bytes strictly between 0 and 255, so neither the black background nor an
        // opaque alpha channel adds to the sum.
        return std::ranges::count_if(Capture().Bytes, [](auto byte) { return byte > 0 && byte < 255; });
    };
    // The flights have been started, but their projectiles are still unseen.
    EXPECT_EQ(litBytes(), 0);
    RunFor(0.8);
    SaveCapture("reward-flight");
    EXPECT_GT(litBytes(), 20000);
    Await(WhenAll(flights), 1);
    EXPECT_EQ(litBytes(), 0);
}

TEST_F(FlyTest, APreviewCleansUpItsCopies) {
    Entity& stage = Build(
        R"({"FlyDebug": {"_projectile": "A", "_source": "A", "_to": "B", "_count": 3, "_animation": "settings/fly/Reward"},
                              "children": {"A": {}, "B": {}}})");
    const Task<> preview = stage.GetComponent<FlyDebug>()->Test();
    // A and B plus three copies, which exist as soon as Test returns.
    EXPECT_EQ(stage.Children().size(), 5u);
    Await(preview);
    EXPECT_EQ(stage.Children().size(), 2u);
}

} // namespace
} // namespace Core::Fly
