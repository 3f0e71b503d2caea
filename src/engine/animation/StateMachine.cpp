/*
 * NextState picks where a layer goes and changes nothing itself. It tries the current state's own
 * transitions, then the triggers of all states, then the resting state, then the follow-up of a
 * finished clip, and the first that applies wins. Passing the returned Cause to Consume resets the
 * triggers behind the change.
 */
#include "engine/animation/StateMachine.h"

#include <algorithm>

namespace Engine {
namespace {

// The layer needs at least one state, as the first is the fallback.
const AnimatorState& RestingState(const AnimatorLayer& layer, const AnimatorParameters& parameters) {
    for (const AnimatorState& state : layer.States) {
        if (state.HoldsWhile && parameters.Holds(*state.HoldsWhile)) {
            return state;
        }
    }
    return layer.States.front();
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
    // An empty condition holds. A term that expects false needs its name to be off both as a bool
    // and as a trigger.
    return std::ranges::all_of(condition, [&](const ConditionTerm& term) {
        return (_bools.contains(term.Parameter) || _triggers.contains(term.Parameter)) == term.Expected;
    });
}

void AnimatorParameters::Consume(const Condition& condition) {
    for (const ConditionTerm& term : condition) {
        _triggers.erase(term.Parameter);
    }
}

StateChange NextState(const AnimatorLayer& layer, const AnimatorState& current, float time,
                      const AnimatorParameters& parameters) {
    for (const AnimatorTransition& transition : current.Transitions) {
        if (parameters.Holds(transition.Condition)) {
            return {layer.Find(transition.Target), transition.Condition};
        }
    }
    for (const AnimatorState& state : layer.States) {
        for (const std::string& trigger : state.Triggers) {
            if (parameters.IsTriggered(trigger)) {
                return {&state, {{trigger}}};
            }
        }
    }

    const AnimatorState& resting = RestingState(layer, parameters);
    const AnimatorState* first = &layer.States.front();
    // Only the first state and those with HoldsWhile yield to the resting state at any time;
    // another plays until its clip ends.
    if ((&current == first || current.HoldsWhile) && &current != &resting) {
        return {&resting};
    }
    if (current.Next.empty() || time < current.Clip.Length) {
        return {};
    }
    const AnimatorState* next = layer.Find(current.Next);
    // A return to the first state goes straight to whichever state rests now.
    return {next == first ? &resting : next};
}

} // namespace Engine
