#pragma once

#include "engine/canvas/Selectable.h"
#include "engine/scene/WiredEvent.h"

namespace Engine {

/// A switch that a click flips.
class Toggle final : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE(Toggle, Selectable)

    void Describe(Fields& field) override;

    bool IsOn() const { return _on; }
    /// Announces a change.
    void SetOn(bool on);
    void SetOnWithoutNotice(bool on);

    void OnPointerClick(const PointerEvent&) override { OnSubmit(); }
    void OnSubmit() override;

    Signal<bool> ValueChanged;

protected:
    void OnEnable() override;

private:
    bool _on = false;
    /// Each is active in its state.
    Ref<Entity> _onView;
    Ref<Entity> _offView;
    WiredEvent _onChange;
};

} // namespace Engine
