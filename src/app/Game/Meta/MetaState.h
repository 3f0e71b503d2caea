/*
 * Gives the map its audio settings, scene context and HUD by resource path, and a context typed to
 * the map's parameters. Unlike the level state it does not override Scene, so that answer is left
 * to the base class.
 */
#pragma once

#include "app/Core.GameState/GameState.h"
#include "interfaces/Core.Interface.GameState/GameStateContext.h"
#include "interfaces/Game.Interface.Gateway/StateParams.h"

namespace Game {

class MetaStateContext final : public GameStateContext<MetaStateParams> {
public:
    using GameStateContext::GameStateContext;
};

/// The map, with its windows, offers and shop.
class MetaState final : public GameState {
    ENGINE_TYPE(MetaState, GameState)

private:
    std::vector<std::string> AudioConfigs() const override { return {"settings/meta/AudioConfig"}; }
    std::string SceneContext() const override { return "templates/meta/SceneContext"; }
    std::string HUD() const override { return "templates/meta/MetaHUD"; }
};

} // namespace Game
