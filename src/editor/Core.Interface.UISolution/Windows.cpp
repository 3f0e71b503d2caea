/*
 * Implements windows that are built once and afterwards only attached and detached. WindowBase
 * makes the header, body and footer in the box it is given and runs the hooks around each change
 * of visibility. A modal window attaches a container around its box, whereas a widget window is
 * its own outer element and can be dragged.
 */
#include "editor/Core.Interface.UISolution/Windows.h"

#include "engine/platform/RawInput.h"

namespace UISolution {

WindowBase::WindowBase(Element& outer, Element& box)
    : _outer(outer),
      _header(box.Add().SetName("header").AddClasses({"window-header"})),
      _body(box.Add().SetName("body")),
      _footer(box.Add().SetName("footer")),
      _title(_header->Add<Toolkit::Label>("Header")) {
    _title->SetName("title");
    AddIconButton(*_header, Icons::Cross, Weakly(this, &WindowBase::CloseClicked), ButtonStyle::Primary)
        .SetName("close-button");
    outer.SetAttached(false);
}

void WindowBase::Show() {
    if (!IsVisible()) {
        BeforeShow();
        _outer->SetAttached(true);
        AfterShow();
    }
}

void WindowBase::Hide() {
    if (IsVisible()) {
        BeforeHide();
        _outer->SetAttached(false);
        AfterHide();
    }
}

void WindowBase::CloseClicked() {
    Hide();
    // Emitted only on this path: a plain Hide call doesn't reach it.
    OnCloseHandler.Emit();
}

ModalWindow::ModalWindow(Element& root, std::string name)
    : ModalWindow(Container{root.Add().SetName(std::move(name)).AddClasses({"modal-window-root-container"})}) {}

// The wrapper type tells this constructor from the public one, and lets one new element serve as
// both the outer element and the parent of the box.
ModalWindow::ModalWindow(Container container)
    : WindowBase(container.element, container.element.Add().AddClasses({"modal-window"})) {}

WidgetWindow::WidgetWindow(Element& root, std::string name)
    : WidgetWindow(root, root.Add().SetName(std::move(name)).AddClasses({"widget-window"})) {}

WidgetWindow::WidgetWindow(Element& root, Element& box) : WindowBase(box, box), _root(root) {
    Header().Pointer.Connect(this, &WidgetWindow::OnHeaderPointer);
}

void WidgetWindow::OnHeaderPointer(const Toolkit::PointerEvent& event) {
    if (event.Kind == Toolkit::PointerEvent::Kinds::Down) {
        // Pressed at (110, 60) with the window at (100, 50), the grip is (10, 10), so a move to
        // (210, 160) asks for (200, 150).
        _grip = event.Position - _outer->Translation();
        Header().CapturePointer();
    } else if (Header().HasPointerCapture()) {
        SetToPosition(event.Position - _grip);
    }
}

void DebugWindow::ShowWindow(int index) {
    // Hides the requested window too, so its show hooks run again even if it was visible.
    HideWindows();
    At(Windows, index)->Show();
}

void DebugWindow::HideWindows() {
    for (const auto& window : Windows) {
        window->Hide();
    }
}

void DebugWindow::OnUpdate() {
    for (const char typed : RawInput::Current().TypedText()) {
        if (typed >= '1' && typed <= '9' && typed - '1' < std::ssize(Windows)) {
            ShowWindow(typed - '1');
        }
    }
}

} // namespace UISolution
