#pragma once

#include "foundation/Core.Common/Common.h"

namespace Game::Settings {

class SettingsEvent final : public Event {
public:
    /// The button was tapped, whether or not the window then opens.
    static constexpr std::string_view CLICK = "SettingsEvent.CLICK";
    static constexpr std::string_view OPEN = "SettingsEvent.OPEN";
    static constexpr std::string_view CLOSE = "SettingsEvent.CLOSE";
    /// The player wants to leave the level. It follows `CLOSE`.
    static constexpr std::string_view EXIT = "SettingsEvent.EXIT";

    explicit SettingsEvent(std::string_view type) : Event(type) {}
};

} // namespace Game::Settings
