#pragma once

#include "interfaces/Core.Interface.Audio/IAudioManager.h"
#include "interfaces/Core.Interface.GameState/IGameState.h"
#include "interfaces/Core.Interface.UI/IHUDManager.h"

namespace Core {

/// Base of the states that have a scene, with its container, controller, music and HUD.
class GameState : public Object, public IGameState {
    ENGINE_TYPE(GameState, Object)

    static constexpr std::string_view COMMON_SCENE = "scenes/Game";

    void Inject(Injector& in) override;

    Task<> SwitchScene(Scope scope) final;
    Task<> Enter(Scope scope) final;
    Task<> Exit(Scope scope) final;

protected:
    // Addresses.
    virtual std::vector<std::string> AudioConfigs() const = 0;
    /// A template that extends "templates/app/SceneContext".
    virtual std::string SceneContext() const = 0;
    virtual std::string HUD() const = 0;
    virtual std::string Scene() const { return std::string(COMMON_SCENE); }

    /// Runs alongside the loading of the audio, before the controller is initialised.
    virtual Task<> LoadResources(Scope) { return {}; }
    virtual void UnloadResources() {}

private:
    Task<> LoadAudio(Scope scope);

    Ref<UI::IHUDManager> _hudManager;
    Ref<Audio::IAudioManager> _audioManager;
    Ref<IGameStateController> _controller;
};

/// Only the common scene, with nothing in it.
class EmptyState final : public Object, public IGameState {
    ENGINE_TYPE(EmptyState, Object)

    Task<> SwitchScene(Scope scope) override;
    Task<> Enter(Scope) override { return {}; }
    Task<> Exit(Scope) override { return {}; }
};

} // namespace Core
