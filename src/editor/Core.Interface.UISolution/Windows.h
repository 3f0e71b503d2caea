#pragma once

#include "editor/Core.Interface.UISolution/Styles.h"

namespace UISolution {

/// A box with a header, a body and a footer, which is made once and then shown and hidden. The one that was shown
/// last lies on top. Showing one that is shown, or hiding one that is hidden, does nothing.
class WindowBase : public Object {
public:
    Element& Header() const { return *_header; }
    Element& Body() const { return *_body; }
    Element& Footer() const { return *_footer; }
    bool IsVisible() const { return _outer->IsAttached(); }

    void SetTitle(std::string title) { _title->SetText(std::move(title)); }
    void Show();
    void Hide();

    /// After the close button has hidden it.
    Signal<> OnCloseHandler;

protected:
    /// `outer` is what is attached to the root, and `box` holds the sections. They may be the same.
    WindowBase(Element& outer, Element& box);

    /// Where a window fills its controls.
    virtual void BeforeShow() {}
    virtual void AfterShow() {}
    virtual void BeforeHide() {}
    virtual void AfterHide() {}
    virtual void CloseClicked();

    Ref<Element> _outer;

private:
    Ref<Element> _header;
    Ref<Element> _body;
    Ref<Element> _footer;
    Ref<Toolkit::Label> _title;
};

/// Covers the editor while it is shown.
class ModalWindow : public WindowBase {
public:
    /// `name` is that of its container.
    explicit ModalWindow(Element& root, std::string name = {});

private:
    struct Container {
        Element& element;
    };
    explicit ModalWindow(Container container);
};

/// Floats above the editor, and is dragged by its header.
class WidgetWindow : public WindowBase {
public:
    explicit WidgetWindow(Element& root, std::string name = {});

    /// Of its top left corner; kept inside the root.
    void SetToPosition(Vec2 position) { MoveWithin(*_outer, *_root, position); }

private:
    WidgetWindow(Element& root, Element& box);
    void OnHeaderPointer(const Toolkit::PointerEvent& event);

    Ref<Element> _root;
    Vec2 _grip;
};

/// A window that shows a model. Giving a new one to a window that is shown replaces the model, but redraws nothing.
template <class Window, class TModel>
class WithModel : public Window {
public:
    using Window::Show;
    using Window::Window;

    void Show(TModel model) {
        Model = std::move(model);
        Show();
    }

    TModel Model;
};

template <class TModel>
using ModalWindowOf = WithModel<ModalWindow, TModel>;
template <class TModel>
using WidgetWindowOf = WithModel<WidgetWindow, TModel>;

/// For trying dialogs out: the digit keys show the first nine of a list.
class DebugWindow final : public Component {
    ENGINE_TYPE(DebugWindow, Component)

    void ShowWindow(int index);
    void HideWindows();

    std::vector<std::shared_ptr<ModalWindow>> Windows;

private:
    void OnUpdate() override;
};

} // namespace UISolution
