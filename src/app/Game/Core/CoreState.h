/*
 * Describes the level state by the resource paths of its scene, scene context, HUD and audio
 * settings, and wraps the parameters it was entered with. Code that runs inside the level reads
 * those parameters through the context, which hands out a default set instead of a null pointer.
 */
#pragma once

#include "app/Core.GameState/GameState.h"
#include "interfaces/Core.Interface.GameState/GameStateContext.h"
#include "interfaces/Game.Interface.Gateway/StateParams.h"

namespace Game {

class CoreStateContext final : public GameStateContext<CoreStateParams> {
public:
    using GameStateContext::GameStateContext;

    /// Empty ones if the state was entered without any.
    GameParams GetGameParams() const { return Params() ? Params()->GameParams : GameParams(); }
};

/// One level of the puzzle.
class CoreState final : public GameState {
    ENGINE_TYPE(CoreState, GameState)

private:
    std::vector<std::string> AudioConfigs() const override { return {"settings/core/AudioConfig"}; }
    std::string Scene() const override { return "scenes/Level"; }
    std::string SceneContext() const override { return "templates/core/SceneContext"; }
    std::string HUD() const override { return "templates/core/CoreHUD"; }
};

} // namespace Game
