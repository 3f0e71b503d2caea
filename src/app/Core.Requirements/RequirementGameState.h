#pragma once

#include "app/Core.Requirements/TypedChecker.h"
#include "interfaces/Core.Interface.GameState/IGameStateHolder.h"

namespace Core::Requirements {

/// Compares its value with the name of the current state.
class RequirementGameState final : public Requirement<std::string> {
    ENGINE_TYPE(RequirementGameState, Requirement)
    using Requirement::Requirement;

    void Describe(Fields& field) override {
        field("State", _state);
        Super::Describe(field);
    }

private:
    /// Stored, but not compared.
    std::optional<std::string> _state;
};

class GameStateRequirementChecker final : public TypedChecker {
public:
    GameStateRequirementChecker() {
        Handle<RequirementGameState>([this](const auto&) { return std::string(StateName(_holder->CurrState())); });
    }

    void Inject(Injector& in) override { in(_holder); }

private:
    Ref<IGameStateHolder> _holder;
};

} // namespace Core::Requirements
