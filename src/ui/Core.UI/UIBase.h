#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Entity.h"
#include "engine/scene/WiredEvent.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// A piece of interface that is drawn, faded and touched on its own: it has a canvas, a group and a raycaster.
class UIBase : public Component {
    ENGINE_TYPE(UIBase, Component)

    Canvas& GetCanvas() const { return *_canvas; }
    CanvasGroup& GetCanvasGroup() const { return *_canvasGroup; }

protected:
    /// Once, when it is created, which is before it is injected.
    virtual void OnAwake() {}

private:
    void OnCreate() final;

    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _canvasGroup;
};

} // namespace Core::UI
