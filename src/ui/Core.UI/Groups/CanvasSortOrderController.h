#pragma once

#include "engine/canvas/Canvas.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// Keeps the sorting order of the canvas beside it relative to that of the nearest controller above.
class CanvasSortOrderController final : public Component {
    ENGINE_TYPE(CanvasSortOrderController, Component)

    void Describe(Fields& field) override;

    Canvas& GetCanvas();
    int ParentOrder() const { return _parent ? _parent->Order() : 0; }
    int Order() const { return _root ? _order : WrappingAdd(ParentOrder(), _order); }
    /// The canvas follows late in the frame.
    void SetOrder(int order) { _order = order; }
    /// Looks for the controller above again.
    void ResetParent();

protected:
    void OnCreate() override { ResetParent(); }
    void OnStart() override { UpdateOrder(); }

private:
    void OnLateUpdate() override { UpdateOrder(); }
    void UpdateOrder();

    /// A root's order is absolute.
    bool _root = false;
    int _order = 0;
    Ref<Canvas> _canvas;
    Ref<CanvasSortOrderController> _parent;
};

} // namespace Core::UI
