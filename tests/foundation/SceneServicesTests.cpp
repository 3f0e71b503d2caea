/*
 * Checks services that scenes share: input blocking and the back key, pooled entities, template
 * references, the container context, timers and atlas requests. Several of them are reached
 * through static calls or a single instance, so tests build the scene objects they need first and
 * then act through those. Many of the cases are about order, such as a blocker released after a
 * reset or a spawn finishing after its pool has gone.
 */
#include "engine/input/EventSystem.h"
#include "foundation/Core.Common/AssetPool.h"
#include "foundation/Core.Common/CommonInstaller.h"
#include "foundation/Core.Common/ContainerContext.h"
#include "foundation/Core.Common/DelayTimer.h"
#include "foundation/Core.Common/EventSystemContainer.h"
#include "foundation/Core.Common/SpriteAtlasProvider.h"
#include "foundation/Core.Json/Json.h"
#include "tests/kit/EngineTest.h"

namespace Core {
namespace {

struct BackListener final : Component, IBackButtonListener {
    bool Skip() const override { return false; }
    void OnBackButton() override { ++presses; }

    int presses = 0;
};

class SceneServicesTest : public Kit::EngineTest {
protected:
    // Only one of the templates carries a guid, so references are tested both with a stored guid
    // and with a derived one.
    SceneServicesTest() {
        WriteAsset("templates/Spark.json", "{}");
        WriteAsset("templates/Pinned.json", R"({"guid": "0123"})");
    }

    Runtime::Installers Installers() override { return {std::make_shared<CommonInstaller>()}; }

    void BuildInput() { Build(R"({"EventSystem": {}, "EventSystemContainer": {"_eventSystem": "."}})"); }
    static bool IsInputOn() { return EventSystem::Current()->IsEnabled(); }

    // Each listener gets an entity of its own, so one can be switched off or destroyed without
    // touching the others.
    static BackListener& PushListener() {
        auto& listener = Entity::Create("Listener").AddComponent<BackListener>();
        EventSystemContainer::RegisterBackButtonListener(listener);
        return listener;
    }
};

TEST_F(SceneServicesTest, ABlockerFromBeforeAResetTakesNobodyElsesCount) {
    BuildInput();
    InputBlocker stale("old");
    EXPECT_FALSE(IsInputOn());
    EventSystemContainer::ResetBlockers("state");
    EXPECT_TRUE(IsInputOn());
    {
        const InputBlocker fresh("new");
        // The reset has already cleared this blocker's count. If releasing it still took one off,
        // the count of the fresh blocker would go and input would come back too early.
        stale.Release();
        EXPECT_FALSE(IsInputOn());
    }
    EXPECT_TRUE(IsInputOn());

    EventSystemContainer::DecreaseBlockerCount("nobody");
    EXPECT_TRUE(Logged().Has("Blocker count < 0! (-1)"));
    // The count is reported as -1 but put back to 0, so the next blocker still switches input off.
    EXPECT_EQ(EventSystemContainer::Instance()->Counter(), 0);
}

TEST_F(SceneServicesTest, TheBackKeyGoesToTheTopmostLiveListener) {
    BuildInput();
    const BackListener& below = PushListener();
    Entity& top = PushListener().Owner();

    // An inactive listener on top still keeps the key from the one below. Once it is destroyed the
    // blocker holds the key back, so neither press may arrive below.
    top.SetActive(false);
    PressKey(Key::Escape);
    top.DestroyImmediately();
    {
        const InputBlocker blocker("test");
        PressKey(Key::Escape);
    }
    EXPECT_EQ(below.presses, 0);
    PressKey(Key::Escape);
    EXPECT_EQ(below.presses, 1);
}

TEST_F(SceneServicesTest, ThePoolReusesTheLastInstanceThatIsStillThere) {
    AssetPool pool;
    Entity& parent = Entity::Create("Parent");
    const auto spawn = [&](Ref<Entity> under) { return Await(pool.Spawn("templates/Spark", under, {}, {1, 2, 0})); };
    const Ref<Entity> first = spawn({});
    const Ref<Entity> second = spawn({});
    // The first instance is returned twice but must be pooled once, or two later spawns would
    // share it. The second goes in last and is then destroyed, so the pool has to pass over it.
    for (const auto& instance : {first, first, second}) {
        AssetPool::Despawn(instance.Get());
    }
    second->DestroyImmediately();

    EXPECT_EQ(spawn(parent), first);
    EXPECT_TRUE(first->IsActiveInHierarchy() && first->Parent() == &parent);
    // The pool is empty again, so a third instance is made, and its number shows it.
    EXPECT_EQ(spawn(parent)->Name(), "Spark (3)");

    // This spawn is still under way when the pool is destroyed, so it yields nothing. The two
    // instances already handed out stay under the parent.
    const auto late = pool.Spawn("templates/Spark", parent);
    pool.Destroy();
    EXPECT_FALSE(Await(late));
    EXPECT_EQ(parent.Children().size(), 2U);
}

TEST_F(SceneServicesTest, AReferenceIsItsGuidWhicheverWayItWasMade) {
    EXPECT_EQ(Json::Serialize(TemplateReference("templates/Pinned")), R"("0123")");
    // This template has no guid in its file, so the derived one must survive being written and
    // read back.
    const TemplateReference derived("templates/Spark");
    EXPECT_EQ(Json::Deserialize<TemplateReference>(Json::Serialize(derived)), derived);
    EXPECT_EQ(derived.Load()->Name(), "Spark");
    EXPECT_FALSE(TemplateReference("gone").IsReferenceExist());
}

TEST_F(SceneServicesTest, TheContextFollowsTheSceneAndNoticesALeak) {
    constexpr const char* scene = R"({"SceneContext": {"onInstalled": "Hook"}, "ContainerContextHook": {}})";
    const ContainerContext& context = ContainerContext::Instance();
    Entity& first = Build(scene);
    // Holding on to the container past the end of its scene makes the context dirty, though the
    // second scene has a valid container of its own. Letting go clears the mark.
    auto leaked = Share(context.GetContainer());
    first.DestroyImmediately();
    Build(scene);
    EXPECT_TRUE(context.IsValid() && context.IsDirty());
    leaked = nullptr;
    EXPECT_FALSE(context.IsDirty());
}

TEST_F(SceneServicesTest, ATimerEndsByItselfOrByEitherCancellation) {
    const DelayTimer timer(0.5f);
    const CancellationSource caller;
    const Task<> cut = timer.Start(caller.Token());
    caller.Cancel();
    // No frame runs between the cancellation and this check, so it takes effect at once. The same
    // timer can be started again afterwards.
    EXPECT_EQ(cut.Status(), TaskStatus::Cancelled);
    Await(timer.Start(), 0.6);

    const Task<> stopped = timer.Start();
    timer.Cancel();
    EXPECT_EQ(stopped.Status(), TaskStatus::Cancelled);
}

TEST_F(SceneServicesTest, AtlasRequestsWaitForAProviderThatHasThem) {
    Build(R"({"SpriteAtlasProvider": {}})");
    std::vector<std::string> served;
    // "cons" is the tail of "icons" and must not be matched by it, so the name has to be compared
    // as a whole. Requests made before a provider is registered are kept, and both for "icons" are
    // answered.
    for (const char* name : {"icons", "cons", "icons"}) {
        Atlas::Requested().Emit(name, [&](const auto& atlas) { served.push_back(atlas->Address()); });
    }
    SpriteAtlasProvider::Instance()->Register(
        std::make_shared<AtlasProvider>("pack", std::vector<std::string>{"art/icons.spriteatlas"}));
    Step();
    EXPECT_THAT(served, testing::ElementsAre("art/icons", "art/icons"));
}

} // namespace
} // namespace Core
