#pragma once

#include "interfaces/Game.Interface.Gateway/StateParams.h"

namespace Game {

/// The game's way between the map, a level and the editor. Each task ends with the change of state, or at once if
/// another change is under way.
class IGameStateGateway {
public:
    virtual ~IGameStateGateway() = default;

    /// A level of the progression.
    virtual Task<> EnterCore(int levelID, std::string group, int spend, std::string source) = 0;
    /// A level that is given by its JSON, as a test run.
    virtual Task<> EnterCore(std::string levelID, std::string groupID, std::string levelPreview,
                             std::string source) = 0;
    virtual Task<> EnterEditor(std::string levelID, std::string groupID, std::string levelPreview) = 0;
    virtual Task<> EnterMeta(std::shared_ptr<IGameStateParams> params = {}) = 0;
};

} // namespace Game
