#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core {

/// Has the cheat panel show a report to the tester.
class CheatEvent final : public Event {
public:
    static constexpr std::string_view SHOW_INFO = "CheatEvent.SHOW_INFO";
    static constexpr std::string_view HIDE_INFO = "CheatEvent.HIDE_INFO";

    explicit CheatEvent(std::string_view type, std::string info = {}) : Event(type), Info(std::move(info)) {}

    std::string Info;
};

} // namespace Core
