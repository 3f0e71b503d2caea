/*
 * Picks the prompt's text and layer from its model and wires its two buttons: one quits the
 * application, the other hides the window.
 */
#include "services/Game.Quit/QuitWindow.h"

#include "engine/scene/WiredEvent.h"
#include "foundation/Core.Common/Extensions/EntityExtensions.h"

namespace Game::Quit {

void QuitWindow::Describe(Fields& field) {
    field("_message", _message);
    Super::Describe(field);
}

void QuitWindow::Expose(Actions& action) {
    Super::Expose(action);
    action("Exit", &QuitWindow::Exit);
    action("Stay", &QuitWindow::Stay);
}

Task<> QuitWindow::OnInitialize() {
    _message->UpdateKey(Model().InLevel ? "quit.text.level" : "quit.text");
    return {};
}

Task<> QuitWindow::ShowInitiation(CancellationToken token) {
    // The layer varies with the caller, so it is set per show, before the base class starts
    // showing the window.
    SetLayer(Owner(), int(Model().Layer()), true);
    return Super::ShowInitiation(std::move(token));
}

} // namespace Game::Quit
