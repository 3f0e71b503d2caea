#include "engine/animation/StateMachine.h"

#include <algorithm>

namespace Engine {
namespace {

const AnimatorState& RestingState(const AnimatorLayer& layer, const AnimatorParameters& parameters) {
    for (const AnimatorState& state : layer.states) {
        if (state.holdsWhile && parameters.Holds(*state.holdsWhile)) {
            return state;
        }
    }
    return layer.states.front();
}

} // namespace

void AnimatorParameters::SetBool(std::string_view name, bool value) {
    if (value) {
        _bools.emplace(name);
    } else {
        _bools.erase(std::string(name));
    }
}

void AnimatorParameters::ResetTrigger(std::string_view name) {
    _triggers.erase(std::string(name));
}

bool AnimatorParameters::Holds(const Condition& condition) const {
    return std::ranges::all_of(condition, [&](const ConditionTerm& term) {
        return (_bools.contains(term.parameter) || _triggers.contains(term.parameter)) == term.expected;
    });
}

void AnimatorParameters::Consume(const Condition& condition) {
    for (const ConditionTerm& term : condition) {
        _triggers.erase(term.parameter);
    }
}

StateChange NextState(const AnimatorLayer& layer, const AnimatorState& current, float time,
                      const AnimatorParameters& parameters) {
    for (const AnimatorTransition& transition : current.transitions) {
        if (parameters.Holds(transition.condition)) {
            return {layer.Find(transition.target), transition.condition};
        }
    }
    for (const AnimatorState& state : layer.states) {
        for (const std::string& trigger : state.triggers) {
            if (parameters.IsTriggered(trigger)) {
                return {&state, {{trigger}}};
            }
        }
    }

    const AnimatorState& resting = RestingState(layer, parameters);
    const AnimatorState* first = &layer.states.front();
    if ((&current == first || current.holdsWhile) && &current != &resting) {
        return {&resting};
    }
    if (current.next.empty() || time < current.clip.length) {
        return {};
    }
    const AnimatorState* next = layer.Find(current.next);
    return {next == first ? &resting : next};
}

} // namespace Engine
