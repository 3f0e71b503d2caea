#pragma once

#include "interfaces/Core.Interface.GameState/IGameStateManager.h"
#include "interfaces/Game.Interface.Gateway/IGameStateGateway.h"

namespace Game {

class GameStateGateway final : public Object, public IGameStateGateway {
public:
    void Inject(Injector& in) override { in(_stateManager); }

    Task<> EnterCore(int levelID, std::string group, int spend, std::string source) override;
    Task<> EnterCore(std::string levelID, std::string groupID, std::string levelPreview, std::string source) override;
    Task<> EnterEditor(std::string levelID, std::string groupID, std::string levelPreview) override;
    Task<> EnterMeta(std::shared_ptr<IGameStateParams> params) override;

private:
    Task<> EnterCore(GameParams params);

    Ref<IGameStateManager> _stateManager;
};

} // namespace Game
