#pragma once

#include "fx/Core.Fly/IFlyProcessor.h"
#include "fx/Core.Lerp/LerpAnimatorAlphaComponent.h"

namespace Core::Fly {

/// Keeps a projectile unseen until its move begins, and lands its visible part on the target.
class FlyItemUI final : public Component, public IFlyItem {
    ENGINE_TYPE(FlyItemUI, Component)

    void Describe(Fields& field) override;

    void OnFlyStart() override;
    void SetOrder(int order) override;
    Vec2 GetVisualCenter() const override { return Owner().Position() - _view->Position(); }

private:
    Ref<Entity> _view;
    Ref<Lerping::LerpAnimatorAlphaComponent> _lerpAnimatorAlpha;
};

} // namespace Core::Fly
