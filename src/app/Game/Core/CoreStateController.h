#pragma once

#include "app/Game/Core/CoreState.h"
#include "interfaces/Game.Interface.Gameplay/IGameplayManager.h"
#include "interfaces/Game.Interface.Gateway/IGameStateGateway.h"
#include "interfaces/Game.Interface.Progression/IProgressionManager.h"
#include "interfaces/Game.Interface.Tutorial/ITutorialManager.h"

namespace Game::CoreKernel::TintroveCore {
class GameplayActionRequestEvent;
} // namespace Game::CoreKernel::TintroveCore

namespace Game {

/// Starts the level and its tutorials, and turns the level's requests into changes of state. A run that came from the
/// editor answers every request by going back there.
class CoreStateController final : public Object,
                                  public IGameStateController,
                                  public Tutorial::ITutorialPresenceManager {
public:
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;

    Task<> Initialize() override;
    void Dispose() override;
    bool IsAllowed() const override { return true; }

    bool IsFromEditor() const { return _context->GetGameParams().Source == "editor"; }
    /// False, with nothing done, for any other run.
    bool TryReturnToEditor();
    /// Gives the level up as lost.
    void Exit();

private:
    using Request = CoreKernel::TintroveCore::GameplayActionRequestEvent;

    void OnExitClick();
    void OnNextLevelRequest(const Request& request);
    void OnForceNextLevelRequest(const Request& request);
    void OnPreviousLevelRequest(const Request& request);
    void OnGoMetaRequest();
    /// Without `step`, the one that progression stands at; or else that many levels from it.
    void EnterLevel(const std::string& source, std::optional<int> step = {});

    Ref<IGameStateGateway> _gateway;
    Ref<Progression::IProgressionManager> _progression;
    Ref<Tutorial::ITutorialManager> _tutorials;
    Ref<CoreStateContext> _context;
    Ref<IGameplayManager> _gameplay;
};

} // namespace Game
