#pragma once

#include "foundation/Core.Common/Common.h"

namespace Game::CoreKernel::TintroveCore {

/// Asks the level's state to leave the level, or to swap it for another.
class GameplayActionRequestEvent final : public Event {
public:
    static constexpr std::string_view GO_META = "GameplayActionRequestEvent.GO_META";
    static constexpr std::string_view NEXT_LEVEL = "GameplayActionRequestEvent.NEXT_LEVEL";
    static constexpr std::string_view FORCE_NEXT_LEVEL = "GameplayActionRequestEvent.FORCE_NEXT_LEVEL";
    static constexpr std::string_view PREV_LEVEL = "GameplayActionRequestEvent.PREV_LEVEL";
    static constexpr std::string_view RETRY = "GameplayActionRequestEvent.RETRY";

    GameplayActionRequestEvent(std::string_view type, std::string source) : Event(type), Source(std::move(source)) {}

    const std::string Source;
};

} // namespace Game::CoreKernel::TintroveCore
