#pragma once

#include "engine/toolkit/InputFields.h"
#include "foundation/Core.Common/Common.h"

/// The editor's windows, on the engine's toolkit. They are styled only by class names, which its stylesheet defines.
namespace UISolution {

using namespace Engine;
using Toolkit::Element;

struct ButtonStyle {
    static constexpr std::string_view Default = "button-secondary";
    static constexpr std::string_view Primary = "button-primary";
    static constexpr std::string_view Success = "button-success";
    static constexpr std::string_view Danger = "button-danger";
};

struct Icons {
    static constexpr std::string_view Cross = "cross-icon";
    static constexpr std::string_view Plus = "plus-icon";
    static constexpr std::string_view Minus = "minus-icon";
    static constexpr std::string_view ArrowLeft = "arrow-left-icon";
    static constexpr std::string_view ArrowRight = "arrow-right-icon";
    static constexpr std::string_view ArrowUp = "arrow-up-icon";
    static constexpr std::string_view ArrowDown = "arrow-down-icon";
    static constexpr std::string_view Remove = "remove-icon";
    static constexpr std::string_view Menu = "menu-icon";
    static constexpr std::string_view Save = "save-icon";
    static constexpr std::string_view Update = "update-icon";
    static constexpr std::string_view Edit = "edit-icon";
    static constexpr std::string_view Grid = "grid-icon";
    static constexpr std::string_view Mirror = "mirror-icon";
    static constexpr std::string_view SelectAll = "select-all-icon";
    static constexpr std::string_view SelectRect = "select-rect-icon";
    static constexpr std::string_view SelectCircle = "select-circle-icon";
    static constexpr std::string_view Play = "play-icon";
    static constexpr std::string_view Stop = "stop-icon";
    static constexpr std::string_view Pause = "pause-icon";
    static constexpr std::string_view Brush = "brush-icon";
    static constexpr std::string_view Eraser = "eraser-icon";
    static constexpr std::string_view Paint = "paint-icon";
};

inline constexpr std::string_view HIDE_CLASS = "hide_state";

inline void SetVisibleByClass(Element& element, bool visible) {
    element.SetClass(HIDE_CLASS, !visible);
}

inline void SetVisible(Element& element, bool visible) {
    element.Inline().Hidden = !visible;
}

Toolkit::Button& AddButton(Element& parent, std::string text, std::function<void()> onClick,
                           std::string_view style = ButtonStyle::Default);
/// A small button without text, named after its icon.
Toolkit::Button& AddIconButton(Element& parent, std::string_view icon, std::function<void()> onClick,
                               std::string_view style = ButtonStyle::Default);

/// `onChoice` gets the text of the option that was picked.
Toolkit::Dropdown& AddDropdown(Element& parent, std::string caption, std::function<void(std::string)> onChoice);

/// A drop-down of an enumeration's names.
template <NamedEnum E>
Toolkit::Dropdown& AddDropdown(Element& parent, std::string caption, E value,
                               std::type_identity_t<std::function<void(E)>> onChoice) {
    auto& dropdown =
        AddDropdown(parent, std::move(caption), [onChoice](const std::string& name) { onChoice(*ParseEnum<E>(name)); });
    std::vector<std::string> names;
    for (const EnumEntry& entry : EnumTableOf<E>()) {
        names.emplace_back(entry.name);
    }
    dropdown.SetOptions(std::move(names), EnumName(value));
    return dropdown;
}

/// A slider that reports whole numbers, cut towards zero.
Toolkit::Slider& AddSlider(Element& parent, std::string caption, int value, int min, int max,
                           std::function<void(int)> onChange);

/// Moves a box to `position`, or as near as keeps it inside the root, and gives where it went.
Vec2 MoveWithin(Element& box, const Element& root, Vec2 position);

} // namespace UISolution
