/*
 * Passes a native popup's title, message and buttons to the overlay as a question, and hands the
 * overlay's task straight back as the answer.
 */
#pragma once

#include "interfaces/Core.Interface.NativePopups/INativePopups.h"
#include "standins/Common/StandIn.h"

namespace StandIns {

class NativePopupsStandIn final : public StandIn, public INativePopups {
public:
    Task<std::optional<int>> Show(std::string title, std::string message, std::vector<std::string> buttons) override {
        return Overlay().Ask({std::move(title), std::move(message), std::move(buttons)});
    }
};

} // namespace StandIns
