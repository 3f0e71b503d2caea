#pragma once

#include "engine/canvas/Selectable.h"
#include "engine/scene/WiredEvent.h"

namespace Engine {

/// Answers clicks on the graphics on and below its entity.
class Button : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE(Button, Selectable)

    void Describe(Fields& field) override;

    void OnPointerClick(const PointerEvent&) override { Press(); }
    void OnSubmit() override { Press(); }

    /// "onClick" in a template.
    WiredEvent Clicked;

protected:
    /// Raises `Clicked` if it accepts input.
    virtual void Press();
};

} // namespace Engine
