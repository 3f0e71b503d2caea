/*
 * Checks the HUD and what lives on or beside it: reactions, widgets, injected modules, the hole in
 * a veil and the countdown. The fixture writes its own HUD and module templates and binds a quit
 * prompt that merely records who asked for it. HUD tests start from ShowHud, which creates the HUD
 * and waits until it is shown; module tests start from BuildInjector and read the resulting order
 * through Shown.
 */
#include "engine/animation/Animator.h"
#include "foundation/Core.Common/ContainerContext.h"
#include "tests/ui/Core.UI/ScreenTest.h"
#include "ui/Core.UI/Controls/Timer.h"
#include "ui/Core.UI/Hud/HUD.h"
#include "ui/Core.UI/Modules/UIModuleInjector.h"
#include "ui/Core.UI/Veils/UIHole.h"
#include "ui/Core.UI/Widgets/Widget.h"

namespace Core::UI {

namespace {

using testing::ElementsAre;

struct QuitPrompt final : Object, IQuitManager {
    Task<> Show(std::string source, UILayer) override {
        Sources.push_back(std::move(source));
        return {};
    }

    std::vector<std::string> Sources;
};

struct CoinWidget final : Widget {
    ENGINE_TYPE(CoinWidget, Widget)

    std::string ID() const override { return "coins"; }
};

class HudTest : public ScreenTest {
protected:
    struct HudInstaller final : Installer {
        // The HUD template names CoinWidget in its JSON, so the type has to be registered before
        // that template can be built.
        void RegisterTypes(TypeRegistry& types) override { types.Add<CoinWidget>(); }
        void Install(Container& container) override { container.Bind<QuitPrompt>(); }
    };

    HudTest() {
        WriteAsset("templates/Hud.json", R"({"anchor": "stretch", "HUD": {"_animator": "."}, "UIAnimator": {},
          "Animator": {"states": {"Idle": {}, "Show": {"length": 0.2}, "Hide": {"length": 0.2}}},
          "children": {"Coins": {"CoinWidget": {}}}})");
        WriteAsset("templates/Module.json", R"({"UIModule": {}})");
    }

    Runtime::Installers Installers() override {
        auto installers = ScreenTest::Installers();
        installers.push_back(std::make_shared<HudInstaller>());
        return installers;
    }

    IHUDManager& ShowHud() {
        auto& hud = Get<IHUDManager>();
        Await(hud.CreateHUD("templates/Hud"));
        Await(hud.Show());
        return hud;
    }

    UIModuleInjector& BuildInjector() {
        // The id "root" must match the one that Module passes, or the requests would name a root
        // that this injector does not have.
        return *Build(R"({"UIModuleRoot": {"_id": "root"}, "UIModuleInjector": {"_roots": ["."]}})")
                    .GetComponent<UIModuleInjector>();
    }

    static std::shared_ptr<UIModuleInjection> Module(std::string id, int order, std::string key = "templates/Module") {
        return std::make_shared<UIModuleInjection>(std::move(key), "root", std::move(id), order);
    }

    static std::string Shown(const UIModuleInjector& injector) {
        std::string ids;
        // Modules waiting in the pool are not listed here, though they remain children of the
        // injector.
        for (const Ref<UIModule>& module : injector.Owner().GetComponentsInChildren<UIModule>()) {
            ids += module->InstanceID();
        }
        return ids;
    }
};

TEST_F(HudTest, TheHudCountsShowsAndAnswersTheBackKeyOnlyWhileItIsOnTop) {
    IHUDManager& hud = ShowHud();
    // Shows are counted. This is the second, so the first hide leaves the HUD standing and the
    // second removes it. The third is surplus and must not push the count below zero, or the next
    // show would not bring the HUD back.
    Await(hud.Show());
    Await(hud.Hide());
    EXPECT_TRUE(TryFind("Hud"));
    Await(hud.Hide());
    Await(hud.Hide());
    EXPECT_EQ(TakeStages(), AllStages);
    PressKey(Key::Escape);

    Await(hud.Show());
    // Not awaited, so the next show arrives while the HUD is still hiding and has to win.
    hud.Hide().Forget();
    Await(hud.Show());
    const auto window = OpenProbe();
    PressKey(Key::Escape);
    // The window must be gone before the next key press, which is the only one of the four that
    // reaches the HUD on top.
    Await(window->HideCompletion());
    PressKey(Key::Escape);
    Await(hud.Hide());
    PressKey(Key::Escape);
    EXPECT_THAT(Get<QuitPrompt>().Sources, ElementsAre("HUD"));
}

TEST_F(HudTest, AReactionFollowsTheHudUntilItMissesAStage) {
    Entity& entity = Build(R"({"Animator": {"states": {"Idle": {}, "In": {}, "Out": {}}},
      "HUDReaction": {"_animator": ".", "_showCompletionTrigger": "In", "_hideInitiationTrigger": "Out"}})");
    ContainerContext::Instance().InjectEngineObject(entity);
    const Animator& animator = *entity.GetComponent<Animator>();
    IHUDManager& hud = ShowHud();
    Step();
    EXPECT_EQ(animator.CurrentState().Name, "In");

    // While inactive, the reaction misses the hide. From then on it ignores the HUD even when
    // active again, so the later hide does not fire "Out".
    entity.SetActive(false);
    Await(hud.Hide());
    entity.SetActive(true);
    Await(hud.Show());
    Await(hud.Hide());
    EXPECT_NE(animator.CurrentState().Name, "Out");
}

TEST_F(HudTest, TheLastControllerRulesTheWidgets) {
    ShowHud();
    const auto control = [&](std::string_view id, std::string_view state) -> Entity& {
        // Built inactive and injected before it is switched on, so the controller already has its
        // dependencies when it becomes active.
        Entity& entity = Build(fmt::format(
            R"({{"active": false, "WidgetController": {{"_settings": [{{"__type": "WidgetSettings", "_id": "{}", "_state": "{}"}}]}}}})",
            id, state));
        ContainerContext::Instance().InjectEngineObject(entity);
        entity.SetActive(true);
        return entity;
    };
    const auto& widget = Find<CoinWidget>("Coins");
    Entity& lower = control("coins", "ForegroundPart");
    Entity& upper = control("coins", "Hidden");
    // No widget has the id "gems", so this controller's coming and going must leave the coins as
    // they were.
    control("gems", "Highlight").DestroyImmediately();
    EXPECT_EQ(widget.State(), WidgetState::Hidden);
    upper.SetActive(false);
    EXPECT_EQ(widget.State(), WidgetState::ForegroundPart);
    lower.SetActive(false);
    EXPECT_EQ(widget.State(), WidgetState::BackgroundFull);
}

TEST_F(HudTest, ModulesStandInOrderAlsoAmongPooledOnes) {
    UIModuleInjector& injector = BuildInjector();
    // Equal orders keep the sequence of the requests, so b precedes c. Comparing by subtraction
    // would overflow between the largest int and -1.
    Await(injector.InjectAll(
        {Module("d", std::numeric_limits<int>::max()), Module("a", -1), Module("b", 20), Module("c", 20)}));
    EXPECT_EQ(Shown(injector), "abcd");

    // A module is found by its id: a was placed with order -1 and b with 20, yet both are rejected
    // with 0.
    injector.Reject(Module("a", 0));
    injector.Reject(Module("b", 0));
    // d is already placed, so its new order 0 has no effect and it stays last. e takes over one of
    // the two pooled instances, which leaves four children: c, e, d and one spare.
    Await(injector.InjectAll({Module("e", 30), Module("d", 0)}));
    EXPECT_EQ(Shown(injector), "ced");
    EXPECT_EQ(injector.Owner().Children().size(), 4U);
}

TEST_F(HudTest, ARequestThatCannotBeServedPlacesNothing) {
    UIModuleInjector& injector = BuildInjector();
    const auto pending = injector.Inject(Module("a", 0));
    // The id is taken while the first request is pending, so this one is refused at once and its
    // result can be read without waiting. Rejecting the id then makes the pending request end in
    // false.
    EXPECT_FALSE(injector.Inject(Module("a", 0)).Result());
    injector.Reject(Module("a", 0));
    EXPECT_FALSE(Await(pending));

    const std::pair<std::string, std::string> faults[] = {{"templates/Gone", "templates/Gone"},
                                                          {"templates/kit/Icon", "Pool spawn error"},
                                                          {"templates/tooltips/TextContent", "Invalid argument type"}};
    for (const auto& [key, error] : faults) {
        ExpectError(error);
        EXPECT_FALSE(Await(injector.Inject(Module("a", 0, key))));
    }
    EXPECT_EQ(Shown(injector), "");
}

TEST_F(HudTest, AHoleClearsACircleInItsImage) {
    auto& hole = *Build(R"({"anchor": "stretch", "margin": 0, "Image": {"color": "#FF0000"},
        "UIHole": {"_image": ".", "_material": "settings/ui/HoleMaterial", "_radius": 0.2}})",
                        &Find("UI"))
                      .GetComponent<UIHole>();
    const auto isCovered = [&](int x, int y) {
        Step();
        return Capture().At(x, y).r > 0.9f;
    };
    EXPECT_FALSE(isCovered(270, 480));
    EXPECT_TRUE(isCovered(20, 480));
    // The centre is given as a fraction of the image: x = 0 is the left edge, so the hole leaves
    // the middle and uncovers the pixel at x = 20.
    hole.SetCenter({0, 0.5f});
    EXPECT_TRUE(isCovered(270, 480));
    EXPECT_FALSE(isCovered(20, 480));
}

TEST_F(HudTest, ACountdownShowsEachSecondAndCompletesOnce) {
    Entity& entity = Build(R"({"Label": {}, "Timer": {}})");
    int completions = 0;
    entity.GetComponent<Timer>()->OnComplete([&] { ++completions; }).Countdown(65, [](std::int64_t seconds) {
        return std::to_string(seconds);
    });
    const Label& label = *entity.GetComponent<Label>();
    EXPECT_EQ(label.Text(), "65");
    Jump(1);
    EXPECT_EQ(label.Text(), "64");
    // Overshoots the end by 36 seconds: the text must stop at 0 instead of reaching -36, and the
    // further jump must not complete the timer again.
    Jump(100);
    Jump(1);
    EXPECT_EQ(label.Text(), "0");
    EXPECT_EQ(completions, 1);
}

} // namespace

} // namespace Core::UI
