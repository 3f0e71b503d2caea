#pragma once

#include "interfaces/Core.Interface.GameState/IGameState.h"

namespace Game::Progression {
class IProgressionManager;
}

namespace Game::Tutorial {
class TutorialManager;
}

namespace Game::Saga {
class SagaViewManager;
}

namespace Game {

/// Brings up what the map shows, and takes it down again.
class MetaStateController final : public Object, public IGameStateController {
public:
    void Inject(Injector& in) override;

    Task<> Initialize() override;
    void Dispose() override;

private:
    Ref<Saga::SagaViewManager> _sagaViewManager;
    Ref<Progression::IProgressionManager> _progression;
    Ref<Tutorial::TutorialManager> _tutorials;
};

} // namespace Game
