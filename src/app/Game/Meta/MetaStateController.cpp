/*
 * Brings the map up in order: tutorials are reset if progression is still at its first level, the
 * saga view is initialised, and only then do the tutorials run, so that they find the view ready.
 */
#include "app/Game/Meta/MetaStateController.h"

#include "interfaces/Game.Interface.Progression/IProgressionManager.h"
#include "meta/Game.Saga/View/SagaViewManager.h"
#include "tutorial/Game.Tutorial/TutorialManager.h"

namespace Game {

void MetaStateController::Inject(Injector& in) {
    in(_sagaViewManager);
    in(_progression);
    in(_tutorials);
}

Task<> MetaStateController::Initialize() {
    if (_progression->GlobalLevelID() == 0) {
        _tutorials->ResetTutorials();
    }
    co_await _sagaViewManager->Initialize();
    // Not awaited, so that Initialize can finish while a tutorial is still going on.
    _tutorials->RunTutorials({}).Forget();
}

void MetaStateController::Dispose() {
    _sagaViewManager->Dispose();
}

} // namespace Game
