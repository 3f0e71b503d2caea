#pragma once

#include "engine/canvas/Image.h"
#include "engine/input/PointerHandlers.h"

namespace Engine {

/// Base of the controls. A disabled one is passed over; one that is not interactable takes the pointer and ignores it.
/// A class that overrides a callback calls this one's as well.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler, public ISelectHandler {
    ENGINE_TYPE(Selectable, Component)

    void Describe(Fields& field) override;

    /// Its own flag, which also decides how it looks.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Whether it is enabled and interactable, and the canvas groups around it are too.
    bool AcceptsInput() const;
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowState() const;

    bool _interactable = true;
    bool _pressed = false;
    /// It shows the disabled sprite while the control is not interactable.
    Ref<Image> _face;
    std::shared_ptr<Sprite> _disabledSprite;
};

} // namespace Engine
