#pragma once

namespace Core {

/// The help desk.
class IZendeskManager {
public:
    virtual ~IZendeskManager() = default;

    /// Opens its form for a new ticket.
    virtual void CreateTicket() = 0;
};

} // namespace Core
