#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core {

/// The names of the states' classes, for the modules that lie below them: `StateName(event.CurrState) ==
/// GameStates::Meta`.
struct GameStates {
    static constexpr std::string_view Init = "InitState";
    static constexpr std::string_view Meta = "MetaState";
    static constexpr std::string_view Core = "CoreState";
    static constexpr std::string_view LevelEditor = "LevelEditorState";
    static constexpr std::string_view Empty = "EmptyState";
};

/// Empty for no state.
inline std::string_view StateName(const TypeInfo* state) {
    return state ? std::string_view(state->Name()) : std::string_view();
}

} // namespace Core
