#pragma once

#include "interfaces/Game.Interface.Gateway/GameParams.h"

namespace Game {

/// The run of one level. A `source` says who asked.
class IGameplayManager {
public:
    virtual ~IGameplayManager() = default;

    /// Ends when the level can be played.
    virtual Task<> Initialize(GameParams gameParams) = 0;
    /// Cancels whatever the run is waiting for.
    virtual void Dispose() = 0;

    // These end when the result's window is queued behind the board's animations.
    virtual Task<> Win(std::string source) = 0;
    /// Pays for what is cleared so far, and counts as a win.
    virtual Task<> Exit(std::string source) = 0;

    /// Counts the level as lost, and asks for the map.
    virtual void OnExit() = 0;
};

/// Forces an end.
class IGameplayWinLoseManager {
public:
    virtual ~IGameplayWinLoseManager() = default;

    virtual Task<> Win(std::string source) = 0;
    virtual Task<> Lose(std::string source) = 0;
};

} // namespace Game
