/*
 * Builds a pop-up menu as nested elements: an overlay over the whole root, a menu box in it, and a
 * body for the entries. Entries are added directly or built anew from a settings object, and
 * either way Open attaches the overlay and places the box. Showing and hiding only attach and
 * detach that overlay, so the elements and their entries survive until they are cleared.
 */
#include "editor/Core.Interface.UISolution/ContextMenuWindow.h"

namespace UISolution {
namespace {

void Dress(Element& element, const StyleClasses& styles, std::string_view fallback) {
    // The fallback is used only when no style is given. Both arms produce a temporary vector,
    // which the range-for keeps alive for the whole loop.
    for (const std::string& style : styles.empty() ? StyleClasses{std::string(fallback)} : styles) {
        element.SetClass(style, true);
    }
}

} // namespace

void ContextMenuSettings::AddMenuItem(std::string text, StyleClasses styles) {
    MenuItems.push_back({ContextMenuItemType::Label, std::move(text), std::move(styles)});
}

void ContextMenuSettings::AddMenuItem(std::string text, std::function<void()> callback, StyleClasses styles) {
    MenuItems.push_back({ContextMenuItemType::Button, std::move(text), std::move(styles), std::move(callback)});
}

ContextMenuWindow::ContextMenuWindow(Element& root)
    : _root(root),
      _overlay(root.Add().AddClasses({"flex-grow", "expand-max", "absolute-position"})),
      _menu(_overlay->Add().AddClasses({"absolute-position", "widget-window"})),
      _inner(_menu->Add().SetName("body")) {
    _overlay->Inline().Background = Color::Clear();
    _overlay->Pointer.Connect(this, &ContextMenuWindow::OnOverlayPointer);
    _overlay->SetAttached(false);
}

void ContextMenuWindow::Show(Vec2 position) {
    BeforeShow();
    Open(position);
    AfterShow();
}

void ContextMenuWindow::Show(const ContextMenuSettings& settings) {
    ResetMenuItems();
    for (const ContextMenuItemData& item : settings.MenuItems) {
        if (!item.Enabled) {
            continue;
        }
        switch (item.Type) {
        case ContextMenuItemType::Label: AddLabel(item.Text, item.Style); break;
        case ContextMenuItemType::Button: AddMenuItem(item.Text, item.Callback, item.Style); break;
        case ContextMenuItemType::Separator: AddSeparator(); break;
        }
    }
    // Hide still runs its hooks for a menu opened this way.
    Open(settings.Position);
}

void ContextMenuWindow::Hide() {
    if (_overlay->IsAttached()) {
        BeforeHide();
        _overlay->SetAttached(false);
        AfterHide();
    }
}

Toolkit::Label& ContextMenuWindow::AddLabel(std::string text, const StyleClasses& styles) {
    auto& label = InnerContainer().Add<Toolkit::Label>(std::move(text));
    Dress(label, styles, "text-align-left");
    return label;
}

Toolkit::Button& ContextMenuWindow::AddMenuItem(std::string text, std::function<void()> callback,
                                                const StyleClasses& styles) {
    const auto choose = Weakly(this, [this, callback] {
        Hide();
        // An entry without a callback still closes the menu.
        if (callback) {
            callback();
        }
    });
    // A button keeps the left alignment whatever `styles` holds, while a label loses it once it
    // has styles of its own.
    auto& button = AddButton(InnerContainer(), std::move(text), choose, "text-align-left");
    Dress(button, styles, ButtonStyle::Default);
    return button;
}

void ContextMenuWindow::Open(Vec2 position) {
    // Attached first, because MoveWithin measures the menu in its panel.
    _overlay->SetAttached(true);
    _lastPosition = MoveWithin(*_menu, *_root, position);
}

void ContextMenuWindow::OnOverlayPointer(Toolkit::PointerEvent& event) {
    if (event.Kind == Toolkit::PointerEvent::Kinds::Down && !_menu->PanelRect().Contains(event.Position)) {
        event.Stopped = true;
        Hide();
    }
}

} // namespace UISolution
