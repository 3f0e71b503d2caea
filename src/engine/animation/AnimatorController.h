#pragma once

#include "engine/animation/Clip.h"
#include "engine/assets/Asset.h"

namespace Engine {

class Animator;
struct AnimatorState;

/// Code that is attached to a state. Every animator works with a copy of its own.
class StateBehaviour : public Object {
    ENGINE_TYPE(StateBehaviour, Object)

    virtual void OnStateEnter(Animator& animator, const AnimatorState& state, int layer) = 0;
};

struct ConditionTerm {
    std::string Parameter;
    bool Expected = true;
};

/// Holds when all of its terms do.
using Condition = std::vector<ConditionTerm>;

struct AnimatorTransition {
    std::string Target;
    Engine::Condition Condition;
};

struct AnimatorState {
    Engine::Clip Clip; ///< Its name is the state's.
    std::vector<std::string> Triggers;
    std::optional<Condition> HoldsWhile;
    std::vector<AnimatorTransition> Transitions;
    std::string Next;
    float Blend = 0;
    std::vector<std::shared_ptr<StateBehaviour>> Behaviours;
};

struct AnimatorLayer {
    std::string Name;
    std::vector<AnimatorState> States; ///< Never empty.

    /// Null when there is no such state.
    const AnimatorState* Find(std::string_view state) const;
};

/// The state machines of an animator. `"states"` is the first layer, and `"layers"` names further ones, which play at
/// the same time and win where they animate the same value.
///
///     "states": {
///       "Idle":  {"blend": 0.1},                                    // the first state is the default one
///       "Show":  {"Frame:scale": [[0, 0.6], [0.25, 1, "OutBack"]], "next": "Idle"},
///       "Hide":  {":alpha": [[0, 1], [0.15, 0]]},                   // no "next": stays on its last frame
///       "Pulse": {"while": "Breathing", "loop": true, ":scale": [[0, 1], [0.5, 1.05], [1, 1]]}
///     },
///     "layers": {"React": {"Idle": {}, "React": {"Icon:scale": [[0, 1.3], [0.2, 1]], "next": "Idle"}}}
///
/// A state is a clip (see Clip.h). The trigger of its name enters it from anywhere, itself included. Whatever a state
/// does not animate goes back to its value at rest. Triggers and bools need no declaring. Further keys, all optional:
///
/// | key          | meaning                                                                                     |
/// |--------------|---------------------------------------------------------------------------------------------|
/// | `next`       | the state that follows when the clip has run                                                |
/// | `blend`      | seconds over which values glide into this state, instead of jumping                         |
/// | `trigger`    | a trigger, or a list of them, in place of the state's name; `[]` for none                   |
/// | `while`      | a condition under which this state stands in for the default one; the first that holds wins |
/// | `to`         | `{"State": condition}`: ways out of this state alone, which go before all others            |
/// | `behaviours` | a list of `StateBehaviour`s                                                                 |
///
/// A condition names bools or triggers: `"Fill"`, `"!Fill"`, `"Open & !Locked"`.
class AnimatorController final : public Asset {
    ENGINE_TYPE(AnimatorController, Asset)

    void Describe(Fields& field) override;

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    const AnimatorLayer& Layer(int index) const { return At(_layers, index); }

    /// Converters for the two keys, which an `Animator` also takes directly.
    struct States {
        static void Read(std::vector<AnimatorLayer>& layers, const JsonReader& in, FieldOptions);
    };
    struct Layers {
        static void Read(std::vector<AnimatorLayer>& layers, const JsonReader& in, FieldOptions);
    };

private:
    friend class Animator;

    std::vector<AnimatorLayer> _layers;
};

} // namespace Engine
