#include "app/Game/Meta/MetaStateController.h"

#include "meta/Game.Saga/View/SagaViewManager.h"

namespace Game {

void MetaStateController::Inject(Injector& in) {
    in(_sagaViewManager);
}

Task<> MetaStateController::Initialize() {
    co_await _sagaViewManager->Initialize();
}

void MetaStateController::Dispose() {
    _sagaViewManager->Dispose();
}

} // namespace Game
