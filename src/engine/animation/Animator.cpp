/*
 * Plays a controller's layers side by side, with one playhead for each. OnFrame moves the
 * playheads on, lets the state machine choose changes, then samples all layers into one pose and
 * commits it. An empty playhead list means stopped, and EnsureStarted fills it when there is
 * something to play. Playheads and behaviour copies refer to states by address, so a controller's
 * layers must not change while it plays. Behaviours can call back into the animator, so the code
 * around them holds its own references and checks its state again.
 */
#include "engine/animation/Animator.h"

#include "engine/fields/Fields.h"
#include "engine/tasks/FrameLoop.h"

#include <algorithm>

namespace Engine {

// Reads layers written directly in a template into a controller, made on demand. The second key
// read copies what the first one made and adds to it.
template <class Key>
struct Animator::Inline {
    static void Read(std::shared_ptr<AnimatorController>& controller, const JsonReader& in, FieldOptions options) {
        // A copy, since the one that is there may be a shared asset.
        controller =
            controller ? std::make_shared<AnimatorController>(*controller) : std::make_shared<AnimatorController>();
        Key::Read(controller->_layers, in, options);
    }
};

void Animator::Describe(Fields& field) {
    field("controller", _controller);
    field.With<Inline<AnimatorController::States>>("states", _controller);
    field.With<Inline<AnimatorController::Layers>>("layers", _controller);
    field("unscaled", _unscaled);
    Super::Describe(field);
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    if (controller == _controller) {
        return;
    }
    // Values go back to rest before the new clips take their own rest values. The old pose is
    // dropped because it finds its slots by the addresses of the old controller's clips.
    if (const auto pose = std::exchange(_pose, nullptr)) {
        pose->Restore();
    }
    // These copies are keyed by the address of a state in the old controller.
    _behaviours.clear();
    _controller = std::move(controller);
    Restart();
}

void Animator::SetTrigger(std::string_view name) {
    if (Owner().IsActiveInHierarchy()) {
        _parameters.SetTrigger(name);
    }
}

void Animator::Play(std::string_view state) {
    if (!EnsureStarted()) {
        return;
    }
    for (int layer = 0; layer < _controller->LayerCount(); ++layer) {
        if (const AnimatorState* found = _controller->Layer(layer).Find(state)) {
            Enter(layer, *found);
            // Shows the new state without waiting for a frame. With no time elapsed, a blend still
            // stands at its starting value, so nothing jumps.
            Show(0);
            return;
        }
    }
    Log::Warning("[Animation] '{}' has no state '{}'", Owner().Name(), state);
}

void Animator::Advance(float seconds) {
    if (!EnsureStarted()) {
        return;
    }
    for (Playhead& playhead : _playheads) {
        // Time moves before the changes are chosen, so a state can be left in the frame in which
        // its clip ends. The state entered starts at 0: time left over from the old clip is not
        // carried across.
        playhead.Time += seconds;
    }
    TakeStateChanges();
    Show(seconds);
}

void Animator::Restart() {
    _playheads.clear();
    _parameters.ResetTriggers();
    EnsureStarted();
}

StateInfo Animator::CurrentState(int layer) const {
    // The bound is the playheads, not the controller's layers, so a stopped animator gives an
    // empty result too.
    if (layer < 0 || layer >= std::ssize(_playheads)) {
        return {};
    }
    const auto [state, time] = _playheads[layer];
    // A clip of 0.5 seconds played for 1.25 gives 2.5. One without length gives 0 instead of a
    // division by zero.
    return {state->Clip.Name, state->Clip.Length, state->Clip.Length > 0 ? time / state->Clip.Length : 0};
}

int Animator::LayerIndex(std::string_view name) const {
    for (int layer = 0; _controller && layer < _controller->LayerCount(); ++layer) {
        if (_controller->Layer(layer).Name == name) {
            return layer;
        }
    }
    return -1;
}

std::vector<std::pair<std::string, Vec2>> Animator::LoopedScales() const {
    std::vector<std::pair<std::string, Vec2>> scales;
    for (const Playhead& head : _playheads) {
        if (!head.State || !head.State->Clip.Loop) {
            continue;
        }
        for (const Track& track : head.State->Clip.Tracks) {
            // Only x and y, channels 0 and 1, fit the result.
            if (track.Property != "scale" || track.Channel > 1) {
                continue;
            }
            auto found = std::ranges::find(scales, track.Path, &std::pair<std::string, Vec2>::first);
            if (found == scales.end()) {
                // Starting from 1 means that a part which only shrinks is reported as 1.
                found = scales.insert(scales.end(), {track.Path, Vec2(1)});
            }
            for (const CurveKey& key : track.Curve.Keys()) {
                // With a rest value of 1, a key of 0.2 that adds and a key of 1.2 that multiplies
                // both count as 1.2.
                found->second[track.Channel] = std::max(found->second[track.Channel], track.Evaluate(key.Time, 1));
            }
        }
    }
    return scales;
}

void Animator::OnEnable() {
    _frames = FrameLoop::On(Phase::Animation).Connect(this, &Animator::OnFrame);
    EnsureStarted();
}

void Animator::OnDisable() {
    FrameLoop::On(Phase::Animation).Disconnect(std::exchange(_frames, 0));
    // If only this component was disabled, the playheads stay and it later resumes where it was.
    // If the entity went inactive, it starts over.
    if (!Owner().IsActiveInHierarchy()) {
        _playheads.clear();
        _parameters.ResetTriggers();
    }
}

bool Animator::EnsureStarted() {
    if (!_controller || !Owner().IsActiveInHierarchy()) {
        return false;
    }
    if (_playheads.empty()) {
        // The pose outlives a restart, so the tracks need not be bound again for the same
        // controller.
        if (!_pose) {
            MakePose();
        }
        _pose->Restore();
        for (int layer = 0; layer < _controller->LayerCount(); ++layer) {
            // Taking the front relies on each layer having at least one state, which ReadLayer
            // checks.
            _playheads.push_back({&_controller->Layer(layer).States.front()});
        }
        // Behaviours wait until all layers have a playhead, since one may call Play on a later
        // layer. The size is read again each round, as a behaviour may also stop the animator.
        for (int layer = 0; layer < std::ssize(_playheads); ++layer) {
            RunBehaviours(layer);
        }
        Show(0);
    }
    // Asked afresh, because a behaviour above may have emptied the list; a controller without
    // layers also ends up here.
    return !_playheads.empty();
}

void Animator::MakePose() {
    _pose = std::make_shared<Pose>(Owner());
    for (const AnimatorLayer& layer : _controller->_layers) {
        for (const AnimatorState& state : layer.States) {
            _pose->Prepare(state.Clip);
        }
    }
}

void Animator::TakeStateChanges() {
    // All layers choose before any trigger is used up, so that one trigger can move several of them.
    std::vector<std::pair<int, StateChange>> changes;
    for (int layer = 0; layer < std::ssize(_playheads); ++layer) {
        const auto [state, time] = _playheads[layer];
        if (StateChange change = NextState(_controller->Layer(layer), *state, time, _parameters); change.State) {
            changes.emplace_back(layer, std::move(change));
        }
    }
    // The chosen states lie inside the controller, and this reference keeps them alive if a
    // behaviour replaces it.
    const auto controller = _controller;
    for (const auto& [layer, change] : changes) {
        // A behaviour may have stopped the animator, or given it another controller.
        if (controller == _controller && !_playheads.empty()) {
            _parameters.Consume(change.Cause);
            Enter(layer, *change.State);
        }
    }
}

void Animator::Enter(int layer, const AnimatorState& state) {
    // Must come before the playhead moves, which is where the old clip is found. Blending that
    // clip too lets values that the new state does not animate glide back to rest instead of
    // jumping.
    _pose->Blend(_playheads[layer].State->Clip, state.Blend);
    _pose->Blend(state.Clip, state.Blend);
    _playheads[layer] = {&state};
    RunBehaviours(layer);
}

void Animator::RunBehaviours(int layer) {
    // Keeps `state` valid while a behaviour swaps the controller.
    const auto controller = _controller;
    const AnimatorState& state = *_playheads[layer].State;
    if (state.Behaviours.empty()) {
        return;
    }
    // The controller may be shared between animators, so each clones a state's behaviours on first
    // entry and keeps those clones for later entries.
    if (!_behaviours.contains(&state)) {
        _behaviours[&state] = CloneValue(state.Behaviours);
    }
    // Loops over a copy of the list, since SetController clears `_behaviours` and may be called
    // from inside a behaviour.
    for (const auto& behaviour : std::vector(_behaviours[&state])) {
        Guarded([&] { Require(behaviour).OnStateEnter(*this, state, layer); });
    }
}

void Animator::Show(float elapsed) {
    // The local reference keeps the pose alive if writing a value leads to SetController.
    if (const auto pose = _pose; pose && !_playheads.empty()) {
        // Layers go in order and a later sample replaces an earlier one in the same slot, so the
        // last layer wins. Nothing is written to the objects until Commit.
        for (const auto [state, time] : _playheads) {
            pose->Sample(state->Clip, state->Clip.Wrap(time));
        }
        pose->Commit(elapsed);
    }
}

void Animator::OnFrame() {
    if (_frames) {
        // Real time is capped, so that a long stall does not throw the clips far ahead.
        Advance(_unscaled ? std::min(Time::UnscaledDelta(), Time::MaxDelta) : Time::Delta());
    }
}

} // namespace Engine
