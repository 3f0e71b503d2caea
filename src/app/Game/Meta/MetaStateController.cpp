#include "app/Game/Meta/MetaStateController.h"

namespace Game {

void MetaStateController::Inject(Injector&) {}

Task<> MetaStateController::Initialize() {
    co_return;
}

void MetaStateController::Dispose() {}

} // namespace Game
