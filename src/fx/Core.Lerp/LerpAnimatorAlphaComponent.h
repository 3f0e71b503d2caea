#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/Core.Common/Common.h"

namespace Core::Lerping {

/// How a moved object receives its move's alpha.
class ILerpAnimatorAlpha {
public:
    virtual ~ILerpAnimatorAlpha() = default;
    virtual void SetAlpha(float value) = 0;
};

/// With "AutoValidate" it finds its own canvas group, and the sprites on and below it.
class LerpAnimatorAlphaComponent final : public Component, public ILerpAnimatorAlpha {
    ENGINE_TYPE(LerpAnimatorAlphaComponent, Component)

    void Describe(Fields& field) override;

    void SetAlpha(float value) override;
    void SetOrder(int order);

protected:
    void OnCreate() override;

private:
    Ref<CanvasGroup> _canvasGroup;
    std::vector<Ref<SpriteRenderer>> _renderers;
    bool _autoValidate = true;
};

} // namespace Core::Lerping
