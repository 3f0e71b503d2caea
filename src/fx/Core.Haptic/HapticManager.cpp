/*
 * Gates haptic requests and passes them to an optional player. The on/off switch lives in the
 * stored profile and is read anew for each request, while the player is told of it once the
 * profile has loaded. The ordinary Play methods go through CanPlay; the cheat buttons reach the
 * player by a shorter way, and are built only when a player is available.
 */
#include "fx/Core.Haptic/HapticManager.h"

#include "interfaces/Core.Interface.Profile/StorageProfile.h"

namespace Core::Haptic {

void HapticManager::Inject(Injector& in) {
    in(_profileManager);
    in.Optional(_player);
}

void HapticManager::Subscribe(Handlers& on) {
    on(ProfileEventSignal::LOADED, &HapticManager::Initialize);
}

void HapticManager::Initialize() {
    if (_player) {
        _player->Initialize(IsEnabled());
    }
}

// A profile that has no value yet counts as switched on.
bool HapticManager::IsEnabled() const {
    return _profileManager->Get<StorageProfile>()->GetBool(SETTINGS, true);
}

// Nothing is cached, so the next Play already follows the new value.
void HapticManager::SetEnabled(bool enabled) {
    _profileManager->Get<StorageProfile>()->Set(SETTINGS, enabled);
}

void HapticManager::Play(HapticType hapticType) {
    if (CanPlay()) {
        _player->Play(hapticType);
    }
}

void HapticManager::Play(HapticType, int count, int sampleDurationMs) {
    if (CanPlay()) {
        PlaySequence(count, sampleDurationMs).Forget();
    }
}

void HapticManager::Play(float amplitude, float frequency, float duration) {
    if (CanPlay()) {
        _player->Play(amplitude, frequency, duration);
    }
}

// Does not ask the switch, so a running effect can be stopped after haptics have been turned off.
void HapticManager::Stop() {
    if (_player) {
        _player->Stop();
    }
}

std::vector<CheatList> HapticManager::Cheats() {
    using namespace Core::Cheats;
    // The buttons below use the player without a null check and rely on this return.
    if (!IsAvailable()) {
        return {};
    }
    CheatItems items;
    for (const EnumEntry& type : EnumTableOf<HapticType>()) {
        items.push_back(
            Make<Button>(std::string(type.name), [this, type] { TryOut(static_cast<HapticType>(type.value)); }));
    }
    const auto effectButton = Make<Button>(MainEffectLabel(), [this] { FlipMainEffect(); });
    // Held weakly for FlipMainEffect, which has to change the label later.
    _mainEffectButton = effectButton;
    items.push_back(effectButton);
    // The lambda copies the pointer to the member, not the loop variable, so it stays valid after
    // the loop.
    for (int* setting : {&_tapCount, &_tapDelay}) {
        items.push_back(
            Make<IncrementInt>(*setting, [setting](int value) { return *setting = value; }, std::vector{1, 5}));
    }
    for (const char* label : {"Trrr (Tick)", "Trrr (Click)"}) {
        // Count and delay are read at the press, so they follow the two settings above.
        items.push_back(Make<Button>(label, [this] { PlaySequence(_tapCount, _tapDelay).Forget(); }));
    }
    return {{"Haptic", {Column("!Feedbacks", std::move(items))}}};
}

// Callers must have made sure of the player. The pause follows each pulse, the last one too: 5
// pulses of 20 ms end after about 100 ms. A count of zero or less plays nothing.
Task<> HapticManager::PlaySequence(int count, int pauseMs) {
    for (int pulse = 0; pulse < count; ++pulse) {
        _player->Play(HapticType::LightImpact);
        // Delay takes seconds, and the division by a double keeps the fraction: 20 becomes 0.02,
        // where whole numbers would give 0.
        co_await Delay(pauseMs / 1000.0);
    }
}

// Asks the stored switch only, so a mute by the system does not hold back a try-out here.
void HapticManager::TryOut(HapticType hapticType) {
    if (IsEnabled()) {
        _player->Play(hapticType);
    } else {
        Log::Warning("[HapticManager] disabled");
    }
}

void HapticManager::FlipMainEffect() {
    _mainEffect = _mainEffect == HapticType::LightImpact ? HapticType::Success : HapticType::LightImpact;
    _player->SetMainEffect(_mainEffect);
    // Empty once the button no longer exists; the effect has changed all the same.
    if (const auto button = _mainEffectButton.lock()) {
        button->SetLabel(MainEffectLabel());
    }
}

std::string HapticManager::MainEffectLabel() const {
    return _mainEffect == HapticType::LightImpact ? "Effect: CLICK" : "Effect: TICK";
}

} // namespace Core::Haptic
