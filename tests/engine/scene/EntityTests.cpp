#include "tests/engine/CoreTest.h"

#include "engine/scene/RectTransform.h"

namespace Engine {
namespace {

using Entities = CoreTest;

struct Witness : Component {
    void OnCreate() override { CoreTest::Note("create"); }
    void OnEnable() override { CoreTest::Note("enable"); }
    void OnStart() override { CoreTest::Note("start"); }
    void OnUpdate() override { CoreTest::Note("update"); }
    void OnDisable() override { CoreTest::Note("disable"); }
    void OnDestroy() override { CoreTest::Note("destroy"); }
};

TEST_F(Entities, CallbacksComeInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    Entity& root = Entity::Create("Root");
    root.SetActive(false);
    const Ref<Witness> witness = Entity::Create("Child", &root).AddComponent<Witness>();
    Step();
    EXPECT_EQ(Notes(), "");
    root.SetActive(true);
    Step();
    EXPECT_EQ(Notes(), "create enable start update");
    root.Destroy();
    EXPECT_EQ(Scene::Current().Find("Child"), nullptr);
    Step();
    EXPECT_EQ(Notes(), "update disable destroy");
    EXPECT_THROW(*witness, NullError);
}

TEST_F(Entities, ACloneNeverSlicesAComponent) {
    EXPECT_THROW(Entity::Create("Root").AddComponent<Witness>().Owner().Clone(), StateError);
}

TEST_F(Entities, ARectangleFollowsItsParentOrKeepsItsPlaceInTheWorld) {
    RectTransform& outer = Entity::Create("Outer").GetRect();
    RectTransform& bar = Entity::Create("Bar", &outer.Owner()).GetRect();
    bar.Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-20, 30});
    outer.SetSize({200, 400});
    const Rect expected{-90, 160, 180, 30};
    EXPECT_EQ(bar.WorldRect(), expected);
    bar.Owner().SetParent(nullptr, true);
    EXPECT_EQ(bar.WorldRect(), expected);
}

TEST_F(Entities, ZeroAndNegativeScalesArePlacedWithoutNaN) {
    const auto finite = [](const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    Entity& parent = Entity::Create("Parent");
    parent.SetLocalPosition(Vec2(10, 20));
    parent.SetLocalAngle(90);
    parent.SetLocalScale(Vec3(-2, 0.5f, 1));
    Entity& child = Entity::Create("Child");
    child.SetLocalPosition(Vec2(4, 6));
    child.SetParent(&parent, true);
    EXPECT_NEAR(child.Position().x, 4, 1e-4f);
    EXPECT_NEAR(child.Position().y, 6, 1e-4f);

    parent.SetLocalScale(0);
    EXPECT_TRUE(finite(child.Position()));
    EXPECT_EQ(Vec2(child.Position()), Vec2(10, 20));
    child.SetPosition(Vec2(1, 2));
    EXPECT_TRUE(finite(child.LocalPosition()));
    child.SetParent(nullptr, true);
    EXPECT_TRUE(finite(child.Position()));
    EXPECT_TRUE(finite(child.LocalScale()));
    EXPECT_EQ(child.LocalScale(), Vec3(0));
}

} // namespace
} // namespace Engine
