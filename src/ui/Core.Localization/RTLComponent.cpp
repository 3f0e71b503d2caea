#include "ui/Core.Localization/RTLComponent.h"

#include "engine/scene/Entity.h"

namespace Core::Localization {

void RTLComponent::Inject(Injector& in) {
    in(_localizationManager);
}

void RTLComponent::OnInjected() {
    _localizationManager->AddLocalizable(this);
    Localize();
}

void RTLComponent::Localize() {
    const bool rtl = _localizationManager->GetLocale() == Locale::AR;
    if (std::exchange(_rtl, rtl) != rtl) {
        Validate(rtl);
    }
}

void RTLComponent::OnDestroy() {
    if (_localizationManager) {
        _localizationManager->RemoveLocalizable(this);
    }
}

// The designed scale is taken on creation, before an animation can change it; an entity that is still inactive can be
// injected before that, and then gives it at the first flip.
void RTLTransform::OnCreate() {
    _designedScaleX = _designedScaleX.value_or(Owner().LocalScale().x);
}

void RTLTransform::Validate(bool rtl) {
    Vec3 scale = Owner().LocalScale();
    _designedScaleX = _designedScaleX.value_or(scale.x);
    scale.x = rtl ? -*_designedScaleX : *_designedScaleX;
    Owner().SetLocalScale(scale);
}

void RTLChildOrder::Validate(bool) {
    for (const auto& child : std::vector(Owner().Children())) {
        child->SetSiblingIndex(0);
    }
}

} // namespace Core::Localization
