/*
 * Builds the small dialogs around one shared piece, a scrolling label, and gives each its buttons.
 * An answer goes either to a handler in the model or, for a confirmation, to a task that somebody
 * awaits.
 */
#include "editor/Game.CoreKernel.EditorState/MessageWindows.h"

namespace Game::LevelEditor {

using namespace UISolution;

Toolkit::Label& AddMessage(Element& body) {
    auto& view = body.AddClasses({"content-center", "flex-grow"}).Add<Toolkit::ScrollView>();
    view.Inline().MaxHeight = 1000;
    auto& label = view.Content().Add<Toolkit::Label>();
    label.SetName("message").AddClasses({"text-center"});
    return label;
}

MessageModalWindow::MessageModalWindow(Element& root) : WithModel(root, "MessageDialog"), _label(AddMessage(Body())) {
    // It has no buttons, so the footer is not shown.
    SetVisibleByClass(Footer(), false);
}

InfoModalWindow::InfoModalWindow(Element& root) : TitledWindowOf(root, "InfoDialog") {
    AddButton(Footer(), "OK", Weakly(this, &InfoModalWindow::CloseClicked), ButtonStyle::Primary);
}

ConfirmationModalWindow::ConfirmationModalWindow(Element& root) : TitledWindowOf(root, "ConfirmationDialog") {
    AddButton(Footer(), "No", Weakly(this, [this] { Answer(false); }), ButtonStyle::Primary);
    AddButton(Footer(), "Yes", Weakly(this, [this] { Answer(true); }), ButtonStyle::Primary);
}

void ConfirmationModalWindow::Answer(bool yes) {
    // Hidden before the answer is given, because the code that waits may go on from there and show
    // this dialog again; hiding it afterwards could close the new question.
    Hide();
    Model.Answer.TrySetResult(yes);
}

YesNoModalWindow::YesNoModalWindow(Element& root) : TitledWindowOf(root, "YesNoDialog") {
    AddButton(Footer(), "YES", Weakly(this, [this] { HideAfter(Model.YesHandler); }));
    AddButton(Footer(), "NO", Weakly(this, &YesNoModalWindow::CloseClicked), ButtonStyle::Primary);
}

} // namespace Game::LevelEditor
