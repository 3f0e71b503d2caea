#pragma once

#include "app/Core.Setup/ISetupable.h"

namespace Core {

class SetupEvent final : public Event {
public:
    static constexpr std::string_view SUCCESS = "SetupEvent.SUCCESS";
    static constexpr std::string_view FAILURE = "SetupEvent.FAILURE";

    SetupEvent(std::string_view type, std::vector<SetupID> ids) : Event(type), SetupIDs(std::move(ids)) {}

    /// What the service grants.
    std::vector<SetupID> SetupIDs;
};

} // namespace Core
