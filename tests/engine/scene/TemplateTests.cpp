/*
 * Writes JSON templates as assets, then instantiates them or loads them as scenes, and checks
 * merging, wiring, error messages, injection, lifetime and reuse. SetUp starts the engine and
 * registers the component types, which must happen before a template names them. The types report
 * by notes, by a count of objects made or by their fields, so that tests can see the order of
 * events and what was rebuilt.
 */
#include "tests/engine/CoreTest.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneContext.h"
#include "engine/scene/Template.h"

namespace Engine {
namespace {

struct Till : Object, IDisposable {
    void Dispose() override { CoreTest::Note("disposed"); }
    // Lasts far longer than the single frame that its test steps, so it is still pending when the
    // till is disposed of.
    Task<> Count() { co_await Delay(100); }
};

struct TillInstaller : Installer {
    ENGINE_TYPE(TillInstaller, Installer)
    void Install(Container& container) override { container.Bind<Till>(); }
};

// Field names double as the keys of its JSON block. The block's "onTap" names a handler that
// Expose makes known, and "sign" names an entity below the one that holds the stall.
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
    // Tells whether the injected till still existed: "robbed" would mean that the container's
    // services went before the scene's components.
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
    // The note contains the name, so it also shows that fields are filled in before the component
    // is switched on.
    void OnEnable() override { CoreTest::Note(Name + " on"); }
    void OnDisable() override { CoreTest::Note(Name + " off"); }

    std::string Name;
};

/// Counts the ones made, in templates and in their copies.
struct Crate : Component {
    ENGINE_TYPE(Crate, Component)
    Crate() { ++Made; }

    // Goes on counting from test to test within one process, so users compare two readings and
    // never the total.
    static inline int Made = 0;
};

class Templates : public CoreTest {
protected:
    void SetUp() override {
        Start();
        // JSON finds components by their registered names; one left out here would fail as an
        // unknown component.
        TypeRegistry::Current().Add<Stall, TillInstaller, Lamp, Crate>();
    }

    // The file gets the folder and extension that loading leaves out: "Base" is written here and
    // loaded as "templates/Base".
    void Write(const std::string& name, std::string_view text) { WriteAsset("templates/" + name + ".json", text); }
};

TEST_F(Templates, AnInstanceInheritsAndItsReferencesLeadToItsOwnParts) {
    Write("Base", R"({"size": [200, 100], "Stall": {"sign": "Sign", "price": 1, "onTap": "Raise"},
                     "children": {"Roof": {"children": {"Sign": {}}}, "Door": {}}})");
    // Keys are merged into the base: a price of 5 replaces 1 while sign and onTap are inherited,
    // "Roof/Sign" reaches a grandchild by its path, and null removes the door.
    Write("Big", R"({"extends": "templates/Base", "size": [400, 100], "position": [7, 8], "Stall": {"price": 5},
                    "children": {"Roof/Sign": {"scale": [2, 3]}, "Door": null}})");
    Entity& first = Instantiate("templates/Big");
    Entity& second = first.Clone();
    Stall& stall = *second.GetComponent<Stall>();
    // Each way of emitting calls Raise once on the clone, taking its price from 5 to 7. The first
    // instance stays at 5, so the wired handler leads to the clone's own stall.
    stall.Tapped.Emit();
    stall.Tapped.EmitGuarded();
    EXPECT_EQ(stall.Price, 7);
    EXPECT_EQ(first.GetComponent<Stall>()->Price, 5);
    EXPECT_EQ(stall.Sign.Get(), second.Find("Roof/Sign"));
    EXPECT_EQ(stall.Sign->LocalScale(), Vec3(2, 3, 1));
    // Neither the roof nor the sign is given a size, so both fill the stall, whose width is the
    // 400 of the extending file.
    EXPECT_EQ(stall.Sign->GetRect().Size(), Vec2(400, 100));
    EXPECT_EQ(second.Position(), Vec3(7, 8, 0));
    EXPECT_EQ(second.Find("Door"), nullptr);
}

TEST_F(Templates, ABrokenOneNamesFileAndPlace) {
    // Pairs a file's text with a part of the message it must cause, ending in the path of keys to
    // the fault. The fifth file extends itself, the shortest possible cycle, and the last shows
    // that null does not mean "extends nothing".
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": {"A": {"Stall": {"prize": 1}}}})", "Unknown key. Path 'children.A.Stall.prize'"},
        {R"({"Stool": {}})", "Unknown component. Path 'Stool'"},
        {R"({"Stall": {"sign": "Nowhere"}})", "at 'Nowhere'. Path 'Stall.sign'"},
        {R"({"Stall": {"onTap": "Lower"}})", "Unknown handler 'Lower'. Path 'Stall.onTap'"},
        {R"({"extends": "templates/Broken"})", "needs itself in order to load. Path 'extends'"},
        {R"({"extends": null})", "Path 'extends'"},
    };
    for (const auto& [text, expected] : cases) {
        // The cases share one file name, so a failed load must leave nothing behind that would
        // answer for the next text.
        Write("Broken", text);
        EXPECT_THAT(FailureOf([] { Instantiate("templates/Broken"); }),
                    testing::AllOf(testing::HasSubstr("Broken.json"), testing::HasSubstr(expected)));
    }
}

TEST_F(Templates, ASceneInjectsOnceAndItsServicesOutlastItsComponents) {
    Write("Empty", "{}");
    // The context's installer binds the till, and the ComponentBinding puts the stall into the
    // container, which lets the test resolve it from there.
    Write("Market", R"({"children": {"Context": {"SceneContext": {"installers": [{"__type": "TillInstaller"}]}},
                                    "Stall": {"Stall": {}, "ComponentBinding": {"components": ["Stall"]}}}})");
    Scene& scene = Scene::Current();
    scene.Load("templates/Market");
    const Ref<Till> till = scene.FindComponents<SceneContext>().at(0)->GetContainer()->Resolve<Stall>()->Cash;
    const Task<> counting = till->Count();
    Entity::Create("Music").KeepAcrossScenes();
    Scene::LoadAsync("templates/Empty").Forget();
    Step();
    // One "injected" shows that resolving the stall did not inject it again. "closed" before
    // "disposed" shows that the stall was destroyed while its till was still there.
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
    // Weak pointers, so that the test itself keeps neither template loaded.
    const std::weak_ptr<Template> old = Assets::Load<Template>("templates/Old");
    const std::weak_ptr<Template> screen = Assets::Load<Template>("templates/Screen");
    scene.Find("Keeper")->KeepAcrossScenes();
    // Both kept entities outlive the scene, but this one is an instance of a template of its own,
    // while the keeper is just a part of the old scene's.
    Instantiate("templates/Screen").KeepAcrossScenes();

    scene.Load("templates/New");
    EXPECT_NE(scene.Find("Keeper"), nullptr);
    EXPECT_TRUE(old.expired()) << "the old scene and all that its other entities use are let go";
    EXPECT_FALSE(screen.expired()) << "an instance keeps its template for the next one";
}

TEST_F(Templates, OneUsedAgainIsMergedAgainOnlyWhenAFileThatItCameFromHasChanged) {
    Write("Kit", R"({"Crate": {}, "Stall": {"price": 1}})");
    Write("Base", R"({"extends": "templates/Kit", "position": [1, 0]})");
    // The kit is reached by two routes: through the base, and directly by the door.
    Write("Shop", R"({"extends": "templates/Base", "children": {"Door": {"extends": "templates/Kit"}}})");
    // The prices of the shop and of its door, and how many crates were made for them.
    const auto enter = [] {
        const int before = Crate::Made;
        Entity& shop = Instantiate("templates/Shop");
        const auto seen =
            fmt::format("{} {} at {} made {}", shop.GetComponent<Stall>()->Price,
                        shop.Find("Door")->GetComponent<Stall>()->Price, shop.LocalPosition().x, Crate::Made - before);
        // The instance has to be gone before the release, since a living one keeps its template
        // loaded. With both steps done, the next call has to make the template anew.
        shop.DestroyImmediately();
        Assets::ReleaseUnused();
        return seen;
    };
    // The kit and the base hold one crate each, and the shop holds two, its own and its door's.
    // That is 1 + 1 + 2, and 2 more in the copy.
    EXPECT_EQ(enter(), "1 1 at 1 made 6") << "the two it extends are built, then the shop and its copy";
    // The shop's template was released and is built again with its 2 crates, then copied with 2
    // more. The merged description is reused, so the kit and the base are not built.
    EXPECT_EQ(enter(), "1 1 at 1 made 4") << "nothing changed: only the shop and its copy";

    // Each as long as before, so that only what the files hold tells them apart.
    const std::pair<std::string, std::string> changes[] = {
        {"Kit", R"({"Crate": {}, "Stall": {"price": 2}})"},
        {"Base", R"({"extends": "templates/Kit", "position": [3, 0]})"},
        {"Shop", R"({"extends": "templates/Base", "children": {"Door": {"extends": "templates/Kit"}}, "scale": 1})"},
    };
    EXPECT_EQ(enter(), "1 1 at 1 made 4");
    Write(changes[0].first, changes[0].second);
    EXPECT_EQ(enter(), "2 2 at 1 made 6") << "a file two steps down, and one that a child extends";
    Write(changes[1].first, changes[1].second);
    // The door keeps its price and only the position moves. The count is again 6, since a change
    // in one file of the chain has the whole chain merged anew.
    EXPECT_EQ(enter(), "2 2 at 3 made 6");
    Write(changes[2].first, changes[2].second);
    EXPECT_EQ(enter(), "2 2 at 3 made 6") << "its own file";
    // The change has been taken in, so the count falls back to that of an unchanged template.
    EXPECT_EQ(enter(), "2 2 at 3 made 4");

    // The merged result from before must not be used once one of its source files is gone.
    std::filesystem::remove(Require(Assets::Locate("templates/Kit")).File);
    EXPECT_THROW(enter(), AssetError) << "as a first load would, naming the file";
}

TEST_F(Templates, WhatItsCopiesDoLeavesItAsWritten) {
    Write("Shop", R"({"position": [1, 2], "Stall": {"price": 3, "onTap": "Raise"},
                     "children": {"Door": {"Lamp": {"name": "door"}}}})");
    // Touches each kind of state that could leak back: a transform, a component's field changed
    // through its event, a child's component, and the tree itself.
    const auto change = [](Entity& copy) {
        copy.SetLocalPosition(Vec3(9, 9, 0));
        copy.GetComponent<Stall>()->Tapped.Emit();
        copy.Find("Door")->GetComponent<Lamp>()->Name = "broken";
        copy.Find("Door")->DestroyImmediately();
    };
    const auto expectAsWritten = [](const Entity& copy) {
        EXPECT_EQ(copy.LocalPosition(), Vec3(1, 2, 0));
        EXPECT_EQ(copy.GetComponent<Stall>()->Price, 3);
        // Leaves only this lambda on failure, which is enough to keep the next line from following
        // a null pointer.
        ASSERT_NE(copy.Find("Door"), nullptr);
        EXPECT_EQ(copy.Find("Door")->GetComponent<Lamp>()->Name, "door");
    };
    Entity& first = Instantiate("templates/Shop");
    // Done before the second instance is made, so a change that reached the template would show
    // there.
    change(first);
    Entity& second = Instantiate("templates/Shop");
    {
        SCOPED_TRACE("while the first copy lives");
        expectAsWritten(second);
    }
    change(second);
    first.DestroyImmediately();
    second.DestroyImmediately();
    // Drops the template once both instances are gone, so the last check covers building it again
    // and not just another copy.
    Assets::ReleaseUnused();
    SCOPED_TRACE("once its copies are gone and it is made again");
    expectAsWritten(Instantiate("templates/Shop"));
}

TEST_F(Templates, LoadingASceneSwitchesTheOldOneOffBeforeTheNewOneOn) {
    Write("Old", R"({"children": {"A": {"Lamp": {"name": "old"}}, "B": {"Lamp": {"name": "older"}}}})");
    Write("New", R"({"children": {"A": {"Lamp": {"name": "new"}}, "B": {"Lamp": {"name": "newer"}}}})");
    Scene& scene = Scene::Current();
    scene.Load("templates/Old");
    Step();
    // Reading the notes also clears them, so this drops what the old scene noted on being switched
    // on.
    Notes();
    scene.Load("templates/New");
    // No frame is stepped in between, so the whole exchange has to happen inside Load.
    EXPECT_EQ(Notes(), "old off older off new on newer on");
    Step();
    // Both scenes have an "A"; after a frame the lookup must give the new one.
    EXPECT_EQ(scene.Find("A")->GetComponent<Lamp>()->Name, "new");
}

} // namespace
} // namespace Engine
