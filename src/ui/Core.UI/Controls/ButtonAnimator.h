#pragma once

#include "engine/input/PointerHandlers.h"
#include "foundation/Core.Common/Common.h"
#include "interfaces/Core.Interface.Audio/IAudioManager.h"
#include "interfaces/Core.Interface.Haptic/IHapticManager.h"

namespace Core::UI {

/// The feel of the button beside it: motion, sounds and a light vibration with each sound. A tap on a button that is
/// not interactable sounds a refusal. Its animator gets the triggers "Pressed" and "Released", and the bool
/// "Breathing".
class ButtonAnimator final : public Component,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IPointerClickHandler {
    ENGINE_TYPE(ButtonAnimator, Component)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;

    /// How much larger a breathing button is drawn at the top of each breath (the pressable's "Breathe" state).
    static constexpr float BreathPeak = 1.06f;

    /// Whether it pulses to invite a tap.
    bool Breathing() const { return _breathing; }
    void SetBreathing(bool breathing);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    bool IsInteractable() const;
    void Play(const Audio::AudioReference& sound) const;

    Ref<Audio::IAudioManager> _audioManager;
    Ref<Haptic::IHapticManager> _hapticManager;
    bool _breathing = false;
    Audio::AudioReference _soundUp;
    Audio::AudioReference _soundDown;
    Audio::AudioReference _soundClick;
    Audio::AudioReference _soundRefuse;
    bool _pointerDown = false;
};

} // namespace Core::UI
