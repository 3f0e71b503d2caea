/*
 * Runs an open profile conflict as one step of the action queue: it tracks the conflict, shows the
 * choice window and waits for that window to hide.
 */
#include "liveops/Core.Profile.Sync/SynchroQueueAction.h"

#include "liveops/Core.Profile.Sync/SynchroWindow.h"

namespace Core::Sync {

void SynchroQueueAction::Inject(Injector& in) {
    in(_windowManager);
    in(_syncManager);
    in(_tracker);
}

Task<> SynchroQueueAction::Execute(CancellationToken token) {
    // A conflict must be open by now. The window's model takes a copy of it.
    const Synchro& synchro = Require(_syncManager->GetSynchro());
    _tracker->Track("synchro_action", synchro, SynchroResult::Unknown);
    const auto model = _windowManager->ShowInstant(std::make_shared<SynchroWindowModel>(synchro));
    return WithCancellation(model->HideCompletion(), token);
}

} // namespace Core::Sync
