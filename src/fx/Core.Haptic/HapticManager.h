/*
 * Joins the haptic service, its stored switch and its cheat panel in one object, and binds it in
 * the container. Three conditions build on each other: IsAvailable asks for a player that works,
 * Enabled adds the stored switch, and CanPlay adds the system's mute. Each tests the earlier ones
 * first, which is what lets the later ones use the player.
 */
#pragma once

#include "app/Core.Cheats/CheatList.h"
#include "interfaces/Core.Interface.Haptic/IHapticPlayer.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"

namespace Core::Haptic {

/// Without a player bound, or before the profile has loaded, nothing plays.
class HapticManager final : public Object, public ICheatProvider, public IHapticManager {
    ENGINE_TYPE(HapticManager, Object)

    static constexpr std::string_view SETTINGS = "haptic";

    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;
    void Initialize();

    /// The stored switch alone.
    bool IsEnabled() const;
    bool IsAvailable() const override { return _player && _player->IsAvailable(); }
    // Leaves out the system's mute, so this can be true while Play stays silent.
    bool Enabled() const override { return IsAvailable() && IsEnabled(); }
    void SetEnabled(bool enabled) override;

    void Play(HapticType hapticType);
    void Play(HapticType hapticType, int count, int sampleDurationMs) override;
    void Play(float amplitude, float frequency, float duration) override;
    void Stop() override;

    std::vector<CheatList> Cheats() override;

private:
    // The order matters: Enabled() has to find a player before the mute can be asked.
    bool CanPlay() const { return Enabled() && !_player->IsMutedBySystem(); }
    Task<> PlaySequence(int count, int pauseMs);

    void TryOut(HapticType hapticType);
    void FlipMainEffect();
    std::string MainEffectLabel() const;

    Ref<IProfileManager> _profileManager;
    Ref<IHapticPlayer> _player;

    // What the cheat panel tries out.
    HapticType _mainEffect = HapticType::LightImpact;
    // The panel changes this and the delay in place through pointers to them.
    int _tapCount = 5;
    int _tapDelay = 20; ///< Milliseconds.
    // Weak, so that the manager does not keep the button alive.
    std::weak_ptr<Cheats::Button> _mainEffectButton;
};

// Binds the manager eagerly, not at its first request.
class HapticInstaller final : public Installer {
public:
    void Install(Container& container) override { container.Bind<HapticManager>().Eager(); }
};

} // namespace Core::Haptic
