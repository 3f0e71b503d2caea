/*
 * Runs the UI framework for tests of windows and the HUD, in a scene written from JSON by the
 * fixture. SetUp starts the runtime, sets up localization, loads the scene and starts the action
 * queue, in that order. A test then passes a ProbeModel to the window manager; the ProbeWindow
 * reads from that model what to wait for and which step to break. Meanwhile a Listener in the
 * container records the stages announced by events, and the test takes them in batches.
 */
#pragma once

#include "app/Core.ActionQueue/ActionQueue.h"
#include "app/Core.GameState/GameStateHolder.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Scene.h"
#include "foundation/Core.Common/CommonInstaller.h"
#include "interfaces/Core.Interface.UI/IHUDManager.h"
#include "tests/kit/EngineTest.h"
#include "ui/Core.Localization.Balancy/LocalizationBalancyInstaller.h"
#include "ui/Core.Localization/LocalizationInstaller.h"
#include "ui/Core.Localization/LocalizationManager.h"
#include "ui/Core.UI/UIInstaller.h"
#include "ui/Core.UI/UIKitInstaller.h"
#include "ui/Core.UI/Windows/Window.h"
#include "ui/Core.UI/Windows/WindowManager.h"

namespace Core::UI {

// Carries a test's wishes to the window, which the test does not make itself. The default address
// is the template the fixture writes, so a model with another address needs a template of its own.
class ProbeModel : public WindowModel {
public:
    explicit ProbeModel(std::string address = "templates/Probe") : WindowModel(std::move(address)) {}

    /// The step that throws.
    std::string Fails;
    /// `OnInitialize` waits for it.
    Task<> Ready;
};

class ProbeWindow final : public WindowOf<ProbeModel> {
    ENGINE_TYPE(ProbeWindow, Window)

private:
    Task<> OnInitialize() override { return Then("OnInitialize", Model().Ready); }
    // The base's step is called while the argument is evaluated, and Then awaits the task it
    // returns.
    Task<> ShowCompletion(CancellationToken token) override {
        return Then("ShowCompletion", Super::ShowCompletion(token));
    }
    Task<> HideInitiation(CancellationToken token) override {
        return Then("HideInitiation", Super::HideInitiation(token));
    }

    // Awaits the work first and throws afterwards, so a broken step fails after its normal work is
    // done. With Fails set to "HideInitiation", the base's hide runs to its end and then
    // "HideInitiation broke" is thrown. The name is taken by value because the coroutine still
    // needs it after the caller has returned.
    Task<> Then(std::string step, Task<> work) {
        // Read before the wait, so what happens to the model meanwhile cannot change the outcome.
        const bool fails = Model().Fails == step;
        co_await work;
        if (fails) {
            throw Error("{} broke", step);
        }
    }
};

/// The UI framework in a scene of its own, with the action queue running.
class ScreenTest : public Kit::EngineTest {
protected:
    /// Hears the stages of windows and of the HUD.
    struct Listener final : Object {
        void Subscribe(Handlers& on) override {
            for (const auto type :
                 {WindowEvent::SHOW_INITIATION, WindowEvent::SHOW_COMPLETION, WindowEvent::HIDE_INITIATION,
                  WindowEvent::HIDE_COMPLETION, HUDEvent::SHOW_INITIATION, HUDEvent::SHOW_COMPLETION,
                  HUDEvent::HIDE_INITIATION, HUDEvent::HIDE_COMPLETION}) {
                on(type, &Listener::Hear);
            }
        }
        // Keeps what follows the first dot, so a window's stage and the HUD's stage of the same
        // name read alike. A type without a dot is kept whole, since npos + 1 wraps to 0.
        void Hear(const Event& event) { Stages.emplace_back(event.Type().substr(event.Type().find('.') + 1)); }

        std::vector<std::string> Stages;
    };

    struct Extras final : Installer {
        void RegisterTypes(TypeRegistry& types) override { types.Add<ProbeWindow>(); }
        void Install(Container& container) override {
            container.Bind<GameStateHolder>();
            // Made at once and not on first use: the fixture first asks for it in TakeStages, and
            // stages announced before that would go unheard.
            container.Bind<Listener>().Eager();
        }
    };

    // The assets are written here, ahead of SetUp, which loads the scene and needs them in place.
    ScreenTest() {
        WriteAsset("templates/Probe.json", R"({"extends": "templates/kit/Window", "ProbeWindow": {}})");
        WriteAsset("scenes/Screens.json", R"({"children": {
          "Context": {"SceneContext": {"onInstalled": "Hook"}, "ContainerContextHook": {}, "UIPool": {"_canvases": ["UI", "Overlay"]}},
          "Input": {"EventSystem": {}, "EventSystemContainer": {"_eventSystem": "."}},
          "Camera": {"Camera": {"background": "#3B2F7A"}, "ComponentBinding": {"components": ["Camera"], "id": "CameraUI"},
                     "ComponentBinding#2": {"components": ["Camera"], "id": "CameraGameplay"}},
          "UI": {"layer": 5, "anchor": "center", "Canvas": {"sortingLayer": "UI"}, "CanvasScaler": {}, "GraphicRaycaster": {}, "UICanvas": {}},
          "Overlay": {"layer": 10, "anchor": "center", "Canvas": {"sortingLayer": "UIOverlay"}, "CanvasScaler": {}, "UICanvas": {}}}})");
    }

    Runtime::Installers Installers() override {
        return {std::make_shared<CommonInstaller>(),
                std::make_shared<ActionQueueInstaller>(),
                std::make_shared<Localization::LocalizationInstaller>(),
                std::make_shared<Localization::LocalizationBalancyInstaller>(),
                std::make_shared<UIKitInstaller>(),
                std::make_shared<UIInstaller>(),
                std::make_shared<Extras>()};
    }

    void SetUp() override {
        Start();
        // Awaited before the scene loads, so what the scene creates finds localization ready.
        Await(Get<Localization::LocalizationManager>().Setup());
        Scene::Current().Load("scenes/Screens");
        Get<ActionQueue>().Prepare();
        Get<ActionQueue>().Execute();
        Step();
    }

    template <class T>
    T& Get() {
        return *ProjectContainer().Resolve<T>();
    }
    WindowManager& Windows() { return Get<WindowManager>(); }
    // Empties the record as it returns it, so the next call gives just the stages heard since this
    // one.
    std::vector<std::string> TakeStages() { return std::exchange(Get<Listener>().Stages, {}); }
    static bool IsInputOn() { return EventSystemContainer::GetEventSystem()->IsEnabled(); }

    /// Waits until the window takes taps, on its veil too.
    template <class TModel>
    std::shared_ptr<TModel> Open(std::shared_ptr<TModel> model) {
        Await(Windows().Show(model)->ShowCompletion());
        RunFor(0.4);
        return model;
    }
    std::shared_ptr<ProbeModel> OpenProbe() { return Open(std::make_shared<ProbeModel>()); }

    // The stages of one full life of a window, in order, to compare with what TakeStages returns.
    static inline const std::vector<std::string> AllStages{"SHOW_INITIATION", "SHOW_COMPLETION", "HIDE_INITIATION",
                                                           "HIDE_COMPLETION"};
    static constexpr Vec2 Corner{8, 8};
};

} // namespace Core::UI
