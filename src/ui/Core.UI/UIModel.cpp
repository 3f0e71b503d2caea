/*
 * Ends a showing and settles its four stages. Cancelling the model's token cancels the stages
 * still pending, while `Release` marks the model disposed without touching the token.
 */
#include "ui/Core.UI/UIModel.h"

namespace Core::UI {

UIModel::UIModel(std::string templateAddress, UILayer layer)
    : _templateAddress(std::move(templateAddress)), _layer(layer) {
    _stagesCancellation =
        Token().Register([stages = std::array{_showInitiation, _showCompletion, _hideInitiation, _hideCompletion}] {
            for (const CompletionSource<>& stage : stages) {
                stage.TrySetCancelled();
            }
        });
}

void UIModel::Destroy() {
    // Whoever reacts to the cancellation may drop the last reference; this one keeps the model
    // alive until `Release` returns. Locking a weak pointer also works for a model that no shared
    // pointer owns.
    const auto alive = weak_from_this().lock();
    if (!_disposed) {
        _cancellation.Cancel();
    }
    Release();
}

void UIModel::SkipStages() {
    const auto alive = weak_from_this().lock();
    for (const CompletionSource<>& stage : {_showInitiation, _showCompletion, _hideInitiation, _hideCompletion}) {
        stage.TrySetResult();
    }
}

void UIModel::Release() {
    _disposed = true;
    OnDispose();
}

} // namespace Core::UI
