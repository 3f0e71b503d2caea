/*
 * Carries what a game state is entered with: a flag for the map, the run's parameters for a level,
 * and ids with JSON for the editor.
 */
#pragma once

#include "interfaces/Core.Interface.GameState/IGameState.h"
#include "interfaces/Game.Interface.Gateway/GameParams.h"

namespace Game {

struct MetaStateParams final : IGameStateParams {
    bool ShowWinstreakMain = false;
};

struct CoreStateParams final : IGameStateParams {
    // `LevelID` is read from the member, not from the moved `params`, so `GameParams` must stay
    // declared first. It is -1 for a level given by content.
    explicit CoreStateParams(Game::GameParams params) : GameParams(std::move(params)), LevelID(GameParams.Level) {}

    Game::GameParams GameParams;
    int LevelID;
};

struct LevelEditorStateParams final : IGameStateParams {
    LevelEditorStateParams(std::string groupID, std::string levelID, std::string levelPreview)
        : GroupID(std::move(groupID)), LevelID(std::move(levelID)), LevelPreview(std::move(levelPreview)) {}

    std::string GroupID;
    std::string LevelID;
    /// The level's JSON, when it comes back from a test run.
    std::string LevelPreview;
};

} // namespace Game
