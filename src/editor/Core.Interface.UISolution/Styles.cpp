/*
 * Creates toolkit controls with the editor's style classes and keeps boxes inside their root. Each
 * control helper adds the control to the parent and returns a reference to it, so callers can go
 * on configuring it.
 */
#include "editor/Core.Interface.UISolution/Styles.h"

namespace UISolution {

Toolkit::Button& AddButton(Element& parent, std::string text, std::function<void()> onClick, std::string_view style) {
    auto& button = parent.Add<Toolkit::Button>(std::move(text), std::move(onClick));
    button.AddClasses({style});
    return button;
}

Toolkit::Button& AddIconButton(Element& parent, std::string_view icon, std::function<void()> onClick,
                               std::string_view style) {
    auto& button = AddButton(parent, "", std::move(onClick), style);
    button.SetName(std::string(icon)).AddClasses({icon, "toolbar-button"});
    return button;
}

Toolkit::Dropdown& AddDropdown(Element& parent, std::string caption, std::function<void(std::string)> onChoice) {
    auto& dropdown = parent.Add<Toolkit::Dropdown>(std::move(caption));
    // Without a callback nothing is connected, and the caller reads the choice when it needs it.
    if (onChoice) {
        dropdown.Changed.Connect(&dropdown, [&dropdown, onChoice](int) { onChoice(dropdown.Choice().value_or("")); });
    }
    return dropdown;
}

Toolkit::Slider& AddSlider(Element& parent, std::string caption, int value, int min, int max,
                           std::function<void(int)> onChange) {
    return parent.Add<Toolkit::Slider>(std::move(caption), float(value), float(min), float(max),
                                       [onChange](float moved) { onChange(Truncate(moved)); });
}

Vec2 MoveWithin(Element& box, const Element& root, Vec2 position) {
    const Vec2 furthest = root.PanelRect().Size() - box.PanelRect().Size();
    // With a root 800 wide and a box 200 wide, the furthest x is 600, so 700 becomes 600 and -20
    // becomes 0.
    for (int axis = 0; axis < 2; ++axis) {
        position[axis] = position[axis] < 0 ? 0 : std::min(position[axis], furthest[axis]);
    }
    box.SetTranslation(position);
    return position;
}

} // namespace UISolution
