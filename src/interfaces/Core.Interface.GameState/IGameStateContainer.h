#pragma once

namespace Core {

/// A service whose content belongs to one state. Every one that is bound is stopped when a state with a scene is left.
class IGameStateContainer {
public:
    virtual ~IGameStateContainer() = default;

    virtual void Stop() = 0;
};

} // namespace Core
