/*
 * Rejects a null model early, and words the error for a view of the wrong class.
 */
#include "board/Game.CoreKernel.AnimationsGraph/Builder/BuilderAnimations.h"

namespace Game::CoreKernel {

ViewEventGraphAnim::ViewEventGraphAnim(std::shared_ptr<IGraphModel> model) : _model(std::move(model)) {
    if (!_model) {
        throw ArgumentError("model");
    }
}

void ViewEventGraphAnim::ThrowWrongView(std::string_view modelType, std::string_view viewType) const {
    // Without a colon, `rfind` gives `npos`, which wraps to 0 when 1 is added, so the whole label
    // stays.
    const auto shortName = [](std::string_view label) { return label.substr(label.rfind(':') + 1); };
    throw StateError("Invalid ViewEvent<{}, {}>: view has type {}", shortName(modelType), shortName(viewType),
                     _view ? _view->GetType().Name() : "null");
}

} // namespace Game::CoreKernel
