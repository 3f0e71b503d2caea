/*
 * Reads state machines from JSON into layers of states. ReadState takes the keys that steer the
 * machine and hands the remaining ones to the clip. ReadLayer then checks the names that states
 * lead to, so a wrong one is reported on reading and not during play.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Text.h"
#include "engine/fields/Fields.h"

namespace Engine {
namespace {

Condition ReadCondition(const JsonReader& in) {
    Condition condition;
    for (const std::string& piece : Split(in.String(), '&')) {
        // Trimming comes before the test for `!`: "Open & !Locked" splits into "Open " and "
        // !Locked", and gives Open expected true and Locked expected false.
        const std::string_view term = Trim(piece);
        const bool negated = term.starts_with('!');
        condition.push_back({std::string(term.substr(negated ? 1 : 0)), !negated});
    }
    return condition;
}

std::vector<std::string> ReadNames(const JsonReader& in) {
    return in.Kind() == JsonKind::Array ? ReadValue<std::vector<std::string>>(in) : std::vector{in.String()};
}

AnimatorState ReadState(std::string_view name, const JsonReader& in) {
    AnimatorState state;
    state.Clip.Name = name;
    // Set before the members are read, so that `trigger` replaces it; an empty list there leaves
    // the state with no trigger at all.
    state.Triggers = {state.Clip.Name};
    in.ForEachMember([&](std::string_view key, const JsonReader& value) {
        if (key == "next") {
            state.Next = value.String();
        } else if (key == "blend") {
            state.Blend = ReadValue<float>(value);
        } else if (key == "trigger") {
            state.Triggers = ReadNames(value);
        } else if (key == "while") {
            state.HoldsWhile = ReadCondition(value);
        } else if (key == "to") {
            value.ForEachMember([&](std::string_view target, const JsonReader& condition) {
                state.Transitions.push_back({std::string(target), ReadCondition(condition)});
            });
        } else if (key == "behaviours") {
            // The clip is asked last, so a key is unknown only when neither the state nor the clip
            // takes it.
            state.Behaviours = ReadValue<decltype(state.Behaviours)>(value);
        } else if (!state.Clip.ReadMember(key, value)) {
            value.Fail("Unknown key");
        }
    });
    return state;
}

AnimatorLayer ReadLayer(std::string_view name, const JsonReader& in) {
    AnimatorLayer layer{.Name = std::string(name)};
    in.ForEachMember([&](std::string_view key, const JsonReader& state) {
        // A state given as null is left out, and then counts as unknown to any state that leads to
        // it.
        if (!state.IsNull()) {
            layer.States.push_back(ReadState(key, state));
        }
    });
    if (layer.States.empty()) {
        in.Fail("Expected at least one state");
    }
    const auto check = [&](const AnimatorState& state, const std::string& target) {
        if (!layer.Find(target)) {
            in.Fail(fmt::format("'{}' leads to the unknown state '{}'", state.Clip.Name, target));
        }
    };
    // Runs once all states are in, since one may lead to another that is written further down.
    for (const AnimatorState& state : layer.States) {
        if (!state.Next.empty()) {
            check(state, state.Next);
        }
        for (const AnimatorTransition& transition : state.Transitions) {
            check(state, transition.Target);
        }
    }
    return layer;
}

} // namespace

const AnimatorState* AnimatorLayer::Find(std::string_view state) const {
    const auto found = std::ranges::find_if(States, [&](const AnimatorState& each) { return each.Clip.Name == state; });
    // The pointer is into `States`, and holds only as long as that vector is not changed.
    return found == States.end() ? nullptr : &*found;
}

void AnimatorController::Describe(Fields& field) {
    field.With<States>("states", _layers);
    field.With<Layers>("layers", _layers);
}

void AnimatorController::States::Read(std::vector<AnimatorLayer>& layers, const JsonReader& in, FieldOptions) {
    // Inserted at the front, so this layer comes before those of `layers` whichever key is read
    // first. Read on top of a shared controller, it also goes before that one's layers, which then
    // win over it.
    layers.insert(layers.begin(), ReadLayer("Base", in));
}

void AnimatorController::Layers::Read(std::vector<AnimatorLayer>& layers, const JsonReader& in, FieldOptions) {
    in.ForEachMember([&](std::string_view name, const JsonReader& layer) { layers.push_back(ReadLayer(name, layer)); });
}

} // namespace Engine
