#include "tests/engine/CoreTest.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/Template.h"

namespace Engine {
namespace {

struct Till : Object, IDisposable {
    void Dispose() override { CoreTest::Note("disposed"); }
    Task<> Count() { co_await Delay(100); }
};

struct TillInstaller : Installer {
    ENGINE_TYPE(TillInstaller, Installer)
    void Install(Container& container) override { container.Bind<Till>(); }
};

struct Stall : Component {
    ENGINE_TYPE(Stall, Component)
    void Describe(Fields& field) override {
        field("sign", Sign);
        field("price", Price);
        field("onTap", Tapped);
    }
    void Inject(Injector& in) override { in(Cash); }
    void OnInjected() override { CoreTest::Note("injected"); }
    void Expose(Actions& action) override { action("Raise", &Stall::Raise); }
    void OnDestroy() override { CoreTest::Note(Cash ? "closed" : "robbed"); }
    void Raise() { ++Price; }

    Ref<Entity> Sign;
    Ref<Till> Cash;
    int Price = 0;
    WiredEvent Tapped;
};

struct Lamp : Component {
    ENGINE_TYPE(Lamp, Component)
    void Describe(Fields& field) override { field("name", Name); }
    void OnEnable() override { CoreTest::Note(Name + " on"); }
    void OnDisable() override { CoreTest::Note(Name + " off"); }

    std::string Name;
};

class Templates : public CoreTest {
protected:
    void SetUp() override {
        Start();
        TypeRegistry::Current().Add<Stall, TillInstaller, Lamp>();
    }

    void Write(const std::string& name, std::string_view text) { WriteAsset("templates/" + name + ".json", text); }
};

TEST_F(Templates, AnInstanceInheritsAndItsReferencesLeadToItsOwnParts) {
    Write("Base", R"({"size": [200, 100], "Stall": {"sign": "Sign", "price": 1, "onTap": "Raise"},
                     "children": {"Roof": {"children": {"Sign": {}}}, "Door": {}}})");
    Write("Big", R"({"extends": "templates/Base", "size": [400, 100], "position": [7, 8], "Stall": {"price": 5},
                    "children": {"Roof/Sign": {"scale": [2, 3]}, "Door": null}})");
    Entity& first = Instantiate("templates/Big");
    Entity& second = first.Clone();
    Stall& stall = *second.GetComponent<Stall>();
    stall.Tapped.Emit();
    stall.Tapped.EmitGuarded();
    EXPECT_EQ(stall.Price, 7);
    EXPECT_EQ(first.GetComponent<Stall>()->Price, 5);
    EXPECT_EQ(stall.Sign.Get(), second.Find("Roof/Sign"));
    EXPECT_EQ(stall.Sign->LocalScale(), Vec3(2, 3, 1));
    EXPECT_EQ(stall.Sign->GetRect().Size(), Vec2(400, 100));
    EXPECT_EQ(second.Position(), Vec3(7, 8, 0));
    EXPECT_EQ(second.Find("Door"), nullptr);
}

TEST_F(Templates, ABrokenOneNamesFileAndPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": {"A": {"Stall": {"prize": 1}}}})", "Unknown key. Path 'children.A.Stall.prize'"},
        {R"({"Stool": {}})", "Unknown component. Path 'Stool'"},
        {R"({"Stall": {"sign": "Nowhere"}})", "at 'Nowhere'. Path 'Stall.sign'"},
        {R"({"Stall": {"onTap": "Lower"}})", "Unknown handler 'Lower'. Path 'Stall.onTap'"},
        {R"({"extends": "templates/Broken"})", "needs itself in order to load. Path 'extends'"},
        {R"({"extends": null})", "Path 'extends'"},
    };
    for (const auto& [text, expected] : cases) {
        Write("Broken", text);
        EXPECT_THAT(FailureOf([] { Instantiate("templates/Broken"); }),
                    testing::AllOf(testing::HasSubstr("Broken.json"), testing::HasSubstr(expected)));
    }
}

TEST_F(Templates, ASceneInjectsOnceAndItsServicesOutlastItsComponents) {
    Write("Empty", "{}");
    Write("Market", R"({"children": {"Context": {"SceneContext": {"installers": [{"__type": "TillInstaller"}]}},
                                    "Stall": {"Stall": {}, "ComponentBinding": {"components": ["Stall"]}}}})");
    Scene& scene = Scene::Current();
    scene.Load("templates/Market");
    const Ref<Till> till = scene.FindComponents<SceneContext>().at(0)->GetContainer()->Resolve<Stall>()->Cash;
    const Task<> counting = till->Count();
    Entity::Create("Music").KeepAcrossScenes();
    Scene::LoadAsync("templates/Empty").Forget();
    Step();
    EXPECT_EQ(Notes(), "injected closed disposed");
    EXPECT_EQ(counting.Status(), TaskStatus::Cancelled);
    EXPECT_FALSE(till);
    EXPECT_NE(scene.Find("Music"), nullptr);
}

TEST_F(Templates, WhatOutlivesItsSceneKeepsOnlyItsOwnTemplateLoaded) {
    Write("Old", R"({"children": {"Keeper": {}, "Rest": {"Lamp": {"name": "old"}}}})");
    Write("New", "{}");
    Write("Screen", R"({"Lamp": {"name": "screen"}})");
    Scene& scene = Scene::Current();
    scene.Load("templates/Old");
    const std::weak_ptr<Template> old = Assets::Load<Template>("templates/Old");
    const std::weak_ptr<Template> screen = Assets::Load<Template>("templates/Screen");
    scene.Find("Keeper")->KeepAcrossScenes();
    Instantiate("templates/Screen").KeepAcrossScenes();

    scene.Load("templates/New");
    EXPECT_NE(scene.Find("Keeper"), nullptr);
    EXPECT_TRUE(old.expired()) << "the old scene and all that its other entities use are let go";
    EXPECT_FALSE(screen.expired()) << "an instance keeps its template for the next one";
}

TEST_F(Templates, LoadingASceneSwitchesTheOldOneOffBeforeTheNewOneOn) {
    Write("Old", R"({"children": {"A": {"Lamp": {"name": "old"}}, "B": {"Lamp": {"name": "older"}}}})");
    Write("New", R"({"children": {"A": {"Lamp": {"name": "new"}}, "B": {"Lamp": {"name": "newer"}}}})");
    Scene& scene = Scene::Current();
    scene.Load("templates/Old");
    Step();
    Notes();
    scene.Load("templates/New");
    EXPECT_EQ(Notes(), "old off older off new on newer on");
    Step();
    EXPECT_EQ(scene.Find("A")->GetComponent<Lamp>()->Name, "new");
}

} // namespace
} // namespace Engine
