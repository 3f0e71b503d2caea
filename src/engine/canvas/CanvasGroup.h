#pragma once

#include "engine/scene/Entity.h"

namespace Engine {

/// Fades everything on and below its entity, or takes it out of play. Groups multiply.
class CanvasGroup final : public Component {
    ENGINE_TYPE(CanvasGroup, Component)

    void Describe(Fields& field) override;

    /// Whether every group on and above the entity is interactable.
    static bool AllowsInteraction(const Entity& entity);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    /// Without it, buttons still stop the pointer but do not answer.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Without it, the pointer passes through.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    /// With it, the groups above have no effect here.
    bool IgnoresParents() const { return _ignoresParents && IsEnabled(); }
    void SetIgnoreParents(bool ignores) { _ignoresParents = ignores; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoresParents = false;
};

} // namespace Engine
