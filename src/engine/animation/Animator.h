#pragma once

#include "engine/animation/Pose.h"
#include "engine/animation/StateMachine.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {

struct StateInfo {
    std::string Name;
    float Length = 0; ///< Seconds.
    /// Lengths played since the state was entered; it goes on counting past 1.
    float NormalizedTime = 0;
};

/// Plays state machines on its entity's tree; AnimatorController.h gives their format. In a template:
///
///     "states", "layers"   the machines themselves, or else
///     "controller"         the address of an `AnimatorController` that several templates share
///     "unscaled"           true to run in real time, whatever the time scale
///
/// An inactive entity ignores triggers and `Play`, and starts again in its default states. Bools are kept.
class Animator final : public Component {
    ENGINE_TYPE(Animator, Component)

    void Describe(Fields& field) override;

    void SetController(std::shared_ptr<AnimatorController> controller);

    /// The trigger stays set until a state change has used it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { _parameters.ResetTrigger(name); }
    void ResetTriggers() { _parameters.ResetTriggers(); }
    void SetBool(std::string_view name, bool value) { _parameters.SetBool(name, value); }
    bool GetBool(std::string_view name) const { return _parameters.GetBool(name); }

    /// Enters the state of that name, on the first layer that has one.
    void Play(std::string_view state);

    /// The frame loop does this. With 0 it just takes the pending state changes, and shows their first frame.
    void Advance(float seconds);

    /// Back to the default states, with no trigger set.
    void Restart();

    /// Empty for a layer that is not there.
    StateInfo CurrentState(int layer = 0) const;
    /// -1 when there is no such layer.
    int LayerIndex(std::string_view name) const;
    /// Each part that a looping state now played scales, by its path from the animated object, with the largest scale
    /// along each axis that the clip's keys give it: how large it grows, at whatever moment it is looked at.
    std::vector<std::pair<std::string, Vec2>> LoopedScales() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playhead {
        const AnimatorState* State = nullptr;
        float Time = 0;
    };

    template <class Key>
    struct Inline;

    /// False when there is nothing to play.
    bool EnsureStarted();
    void MakePose();
    void TakeStateChanges();
    void Enter(int layer, const AnimatorState& state);
    void RunBehaviours(int layer);
    void Show(float elapsed);
    void OnFrame();

    std::shared_ptr<AnimatorController> _controller;
    bool _unscaled = false;

    AnimatorParameters _parameters;
    std::vector<Playhead> _playheads; ///< One for each layer; empty until started.
    std::shared_ptr<Pose> _pose;
    std::map<const AnimatorState*, std::vector<std::shared_ptr<StateBehaviour>>> _behaviours;
    ConnectionId _frames = 0;
};

} // namespace Engine
