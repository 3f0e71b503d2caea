/*
 * Guards a single slot, _model, which is taken before a notice is shown and freed when it
 * completes or is replaced.
 */
#include "ui/Core.UI/Notices/NoticeController.h"

namespace Core::UI {

Task<> NoticeController::Replace(Request request) {
    // Emptied first, or ShowInternal would destroy the new notice.
    if (const auto current = std::exchange(_model, nullptr)) {
        Hide(current);
        if (!co_await current->HideCompletion().Settled()) {
            co_await NextFrame();
        }
    }
    Open(request);
}

Task<> NoticeController::ShowInternal(Request request) {
    if (_model) {
        request.Model->Destroy();
        co_return;
    }
    _model = request.Model;
    co_await Super::ShowInternal(request);
    // Without a component there was no observation to clear it.
    if (_model == request.Model && _model->Token().IsCancelled()) {
        _model = nullptr;
    }
}

void NoticeController::ObserveCompletion(UIModel& model, UIModelComponent&) {
    // A replaced notice may complete after its successor took the slot, which must then stay.
    if (_model.get() == &model) {
        _model = nullptr;
    }
}

} // namespace Core::UI
