/*
 * Keeps a hole's shape in plain fields and copies it to the image's material when it changes.
 * Setters only touch the fields; the late update compares them with the last applied shape, so
 * several changes in a frame cost one write.
 */
#include "ui/Core.UI/Veils/UIHole.h"

#include "engine/render/Material.h"

namespace Core::UI {

void UIHole::Describe(Fields& field) {
    field("_material", _material);
    field("_image", _image);
    field("_center", _shape.center);
    field("_radius", _shape.radius);
    field("_smooth", _shape.smooth);
    field("_alpha", _shape.alpha);
}

void UIHole::SetState(bool state) {
    SetEnabled(state);
    Switch(state);
}

void UIHole::OnCreate() {
    if (_material) {
        // A private copy, so that other users of the template's material keep their values.
        _ownMaterial = _material->Clone();
        _image->SetMaterial(_ownMaterial);
    }
}

void UIHole::OnLateUpdate() {
    if (_shape != _applied) {
        Apply();
    }
}

void UIHole::Switch(bool on) {
    if (_image) {
        _image->SetEnabled(on);
    }
    if (on) {
        // The late update cannot replace this call. A hole left at the defaults, with radius 0.5,
        // equals `_applied` from the start and would never be written.
        Apply();
    }
}

void UIHole::Apply() {
    if (!_ownMaterial) {
        return;
    }
    _ownMaterial->SetVector("_Center", Vec4(_shape.center, 0, 0));
    _ownMaterial->SetFloat("_Radius", _shape.radius);
    _ownMaterial->SetFloat("_SmoothRadiusCoeff", _shape.smooth);
    _ownMaterial->SetFloat("_BaseAlpha", _shape.alpha);
    _applied = _shape;
}

} // namespace Core::UI
