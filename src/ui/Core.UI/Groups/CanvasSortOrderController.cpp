/*
 * Writes the canvas's order at start and in each late update: its own order plus those of the
 * controllers above, up to a root, so 10, 3 and 2 give 15.
 */
#include "ui/Core.UI/Groups/CanvasSortOrderController.h"

namespace Core::UI {

void CanvasSortOrderController::Describe(Fields& field) {
    field("root", _root);
    field("order", _order);
}

Canvas& CanvasSortOrderController::GetCanvas() {
    if (!_canvas) {
        _canvas = Owner().GetOrAddComponent<Canvas>();
    }
    return *_canvas;
}

void CanvasSortOrderController::ResetParent() {
    const Entity* above = Owner().Parent();
    // Kept until the next call, so a move in the hierarchy needs one.
    _parent = !_root && above ? above->GetComponentInParents<CanvasSortOrderController>() : nullptr;
}

void CanvasSortOrderController::UpdateOrder() {
    GetCanvas().SetOverrideSorting(true);
    GetCanvas().SetSortingOrder(Order());
}

} // namespace Core::UI
