#pragma once

#include "editor/Core.Interface.UISolution/Styles.h"

#include <any>

namespace UISolution {

using StyleClasses = std::vector<std::string>;

enum class ContextMenuItemType { Label, Button, Separator };

struct ContextMenuItemData {
    ContextMenuItemType Type = ContextMenuItemType::Label;
    std::string Text;
    StyleClasses Style;
    std::function<void()> Callback;
    bool Enabled = true;
};

/// A menu, as data.
struct ContextMenuSettings {
    void AddSeparator() { MenuItems.push_back({ContextMenuItemType::Separator}); }
    /// Plain text.
    void AddMenuItem(std::string text, StyleClasses styles);
    void AddMenuItem(std::string text, std::function<void()> callback, StyleClasses styles);

    Vec2 Position;
    std::vector<ContextMenuItemData> MenuItems;
};

/// A pop-up menu, which a press outside it dismisses. A position is that of its top left corner.
class ContextMenuWindow : public Object {
public:
    explicit ContextMenuWindow(Element& root);

    void Show(Vec2 position);
    void Show(const Element& element) { Show(element.PanelRect().Min()); }
    /// Replaces the entries. This form runs no hooks.
    void Show(const ContextMenuSettings& settings);
    void Hide();
    /// Where it was last shown, after being moved inside the root.
    Vec2 LastPosition() const { return _lastPosition; }

    Toolkit::Label& AddLabel(std::string text, const StyleClasses& styles = {});
    /// The menu hides before `callback` runs, which may therefore show it again.
    Toolkit::Button& AddMenuItem(std::string text, std::function<void()> callback, const StyleClasses& styles = {});
    void AddSeparator() { InnerContainer().Add().AddClasses({"separator"}); }
    void ResetMenuItems() { InnerContainer().Clear(); }
    Element& InnerContainer() const { return *_inner; }

    std::any UserData;

protected:
    virtual void BeforeShow() {}
    virtual void AfterShow() {}
    virtual void BeforeHide() {}
    virtual void AfterHide() {}

private:
    void Open(Vec2 position);
    void OnOverlayPointer(Toolkit::PointerEvent& event);

    Ref<Element> _root;
    Ref<Element> _overlay;
    Ref<Element> _menu;
    Ref<Element> _inner;
    Vec2 _lastPosition;
};

/// The model has a `Position`.
template <class TModel>
class ContextMenuWindowOf : public ContextMenuWindow {
public:
    using ContextMenuWindow::ContextMenuWindow;

    void Show(TModel model) {
        Model = std::move(model);
        ContextMenuWindow::Show(Model.Position);
    }

    TModel Model;
};

} // namespace UISolution
