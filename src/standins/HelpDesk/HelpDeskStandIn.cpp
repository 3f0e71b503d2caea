/*
 * Opens a ticket by raising the stored count if the service is available, and tells the player the
 * outcome in a dialog.
 */
#include "standins/HelpDesk/HelpDeskStandIn.h"

namespace StandIns {

Task<> HelpDeskStandIn::ShowForm() {
    co_await Reply();
    std::string text = "The help desk cannot be reached.";
    if (IsAvailable()) {
        Store().Set("helpdesk", "tickets", std::to_string(Tickets() + 1));
        text = fmt::format("Ticket {} has been opened.", Tickets());
    }
    co_await Overlay().Ask({"Help desk", text, {"Done"}});
}

} // namespace StandIns
