/*
 * Turns pointer events on a button into animator parameters, sounds and vibration. Down and up
 * drive the press motion, while a click chooses between the accepting and the refusing sound. A
 * flag set on down lets the up sound play only after a press that began here.
 */
#include "ui/Core.UI/Controls/ButtonAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Selectable.h"

namespace Core::UI {
namespace {

constexpr std::string_view BREATHING = "Breathing";
constexpr std::string_view PRESSED = "Pressed";
constexpr std::string_view RELEASED = "Released";

} // namespace

void ButtonAnimator::Describe(Fields& field) {
    field("breathing", _breathing);
    field("soundUp", _soundUp);
    field("soundDown", _soundDown);
    field("soundClick", _soundClick);
    field("soundRefuse", _soundRefuse);
}

void ButtonAnimator::Inject(Injector& in) {
    in.Optional(_audioManager);
    in.Optional(_hapticManager);
}

void ButtonAnimator::SetBreathing(bool breathing) {
    _breathing = breathing;
    Owner().GetOrAddComponent<Animator>().SetBool(BREATHING, breathing);
}

void ButtonAnimator::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) {
        Animator& animator = Owner().GetOrAddComponent<Animator>();
        // A release still pending from an earlier tap could otherwise end this press at once.
        animator.ResetTrigger(RELEASED);
        animator.SetTrigger(PRESSED);
    }
    Play(_soundDown);
    _pointerDown = true;
}

void ButtonAnimator::OnPointerUp(const PointerEvent&) {
    // Sent whether or not the button is interactable, so one that was disabled in mid-press does
    // not stay in its pressed look.
    Owner().GetOrAddComponent<Animator>().SetTrigger(RELEASED);
    if (std::exchange(_pointerDown, false)) {
        Play(_soundUp);
    }
}

void ButtonAnimator::OnPointerClick(const PointerEvent&) {
    Play(IsInteractable() ? _soundClick : _soundRefuse);
}

void ButtonAnimator::OnEnable() {
    // Hands the stored flag to the animator at each enabling, which also applies a value that came
    // in through Describe.
    SetBreathing(_breathing);
    // Forgets a press that was cut off by disabling.
    _pointerDown = false;
}

bool ButtonAnimator::IsInteractable() const {
    // Without a Selectable beside it, a click counts as refused.
    const Selectable* button = Owner().GetComponent<Selectable>();
    return button && button->AcceptsInput();
}

void ButtonAnimator::Play(const Audio::AudioReference& sound) const {
    // An unset sound also means no vibration, whereas a missing audio manager silences only the
    // sound.
    if (!sound.IsReferenceValid()) {
        return;
    }
    if (_audioManager) {
        _audioManager->PlaySound(sound);
    }
    if (_hapticManager) {
        _hapticManager->Play(Haptic::HapticType::LightImpact, 1, 0);
    }
}

} // namespace Core::UI
