/*
 * Stands in for a help desk, with a stored count for its tickets; `CreateTicket` does not wait for
 * the form to close.
 */
#pragma once

#include "interfaces/Core.Interface.HelpDesk/IZendeskManager.h"
#include "standins/Common/StandIn.h"

namespace StandIns {

class HelpDeskStandIn final : public StandIn, public IZendeskManager {
public:
    // Gives 0 when nothing is stored or the text is no number.
    int Tickets() const { return ParseInt(Store().Get("helpdesk", "tickets").value_or("")).value_or(0); }

    void CreateTicket() override { ShowForm().Forget(); }

private:
    Task<> ShowForm();
};

} // namespace StandIns
