#pragma once

#include "engine/scene/Component.h"
#include "foundation/Core.Common/Common.h"
#include "interfaces/Core.Interface.Localization/ILocalizationManager.h"

namespace Core::Localization {

/// Base of the components that flip a part of a screen for a language that is read from right to left.
class RTLComponent : public Component, public ILocalizable {
    ENGINE_TYPE(RTLComponent, Component)

    void Inject(Injector& in) override;
    void OnInjected() override;
    void Localize() override;

protected:
    /// Runs when the direction changes. A screen starts out left to right.
    virtual void Validate(bool rtl) = 0;

private:
    void OnDestroy() override;

    Ref<ILocalizationManager> _localizationManager;
    bool _rtl = false;
};

/// Mirrors its entity.
class RTLTransform final : public RTLComponent {
    ENGINE_TYPE(RTLTransform, RTLComponent)

private:
    void OnCreate() override;
    void Validate(bool rtl) override;

    std::optional<float> _designedScaleX;
};

/// Reverses its entity's children, so that a row runs the other way.
class RTLChildOrder final : public RTLComponent {
    ENGINE_TYPE(RTLChildOrder, RTLComponent)

private:
    void Validate(bool rtl) override;
};

} // namespace Core::Localization
