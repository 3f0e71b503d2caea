/*
 * State views for the parts of a canvas: buttons, groups, graphics and images. StateViewOf finds
 * the target and picks the entry for the state, and each class here only writes that entry to the
 * target. Where an entry holds several values, a struct carries them, and its initial values stand
 * for a default that the template does not give.
 */
#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "ui/Core.UI/StateViews/StateView.h"

namespace Core::UI {

struct StateViewButtonData {
    WiredEvent OnClick;
    bool Enabled = true;

    void Describe(Fields& field);
};

/// Replaces the button's whole click event, connections made in code included.
class StateViewButton final : public StateViewOf<Button, StateViewButtonData> {
    ENGINE_TYPE(StateViewButton, StateViewOf)

private:
    void Apply(Button& target, const StateViewButtonData& data) override;
};

// Untouched, it describes a group that is opaque, takes input and heeds the groups above it.
struct StateViewCanvasGroupData {
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;
    bool IgnoreParentGroups = false;

    void Describe(Fields& field);
};

class StateViewCanvasGroup final : public StateViewOf<CanvasGroup, StateViewCanvasGroupData> {
    ENGINE_TYPE(StateViewCanvasGroup, StateViewOf)

private:
    void Apply(CanvasGroup& target, const StateViewCanvasGroupData& data) override;
};

// The default starts as the clear colour, so a state without an entry hides the graphic unless the
// template gives a default.
class StateViewGraphicColor final : public StateViewOf<Graphic, Color> {
    ENGINE_TYPE(StateViewGraphicColor, StateViewOf)

    StateViewGraphicColor() : Super(Color::Clear()) {}

private:
    void Apply(Graphic& target, const Color& color) override { target.SetColor(color); }
};

class StateViewGraphicMaterial final : public StateViewOf<Graphic, std::shared_ptr<Material>> {
    ENGINE_TYPE(StateViewGraphicMaterial, StateViewOf)

private:
    void Apply(Graphic& target, const std::shared_ptr<Material>& material) override { target.SetMaterial(material); }
};

// The size option belongs to the view and not to an entry, so it holds for each state, the default
// included.
class StateViewImage final : public StateViewOf<Image, std::shared_ptr<Sprite>> {
    ENGINE_TYPE(StateViewImage, StateViewOf)

    void Describe(Fields& field) override;

private:
    void Apply(Image& target, const std::shared_ptr<Sprite>& sprite) override;

    bool _setNativeSize = false;
};

} // namespace Core::UI
