#pragma once

#include "interfaces/Core.Interface.GameState/IGameStateManager.h"
#include "interfaces/Game.Interface.Gateway/IGameStateGateway.h"

namespace Game {

/// When the player has taken another profile in the place of the one played, the map is entered anew, so that all that
/// it shows, and what is to be granted there, comes from the profile now in play.
class GameStateGateway final : public Object, public IGameStateGateway {
public:
    void Inject(Injector& in) override { in(_stateManager); }
    void Subscribe(Handlers& on) override;

    Task<> EnterCore(int levelID, std::string group, int spend, std::string source) override;
    Task<> EnterCore(std::string levelID, std::string groupID, std::string levelPreview, std::string source) override;
    Task<> EnterEditor(std::string levelID, std::string groupID, std::string levelPreview) override;
    Task<> EnterMeta(std::shared_ptr<IGameStateParams> params) override;

private:
    Task<> EnterCore(GameParams params);
    void OnApplicationRestart() { EnterMeta({}).Forget(); }

    Ref<IGameStateManager> _stateManager;
};

} // namespace Game
