#pragma once

#include "fx/Core.Audio/AudioInstaller.h"
#include "fx/Core.Audio/AudioManager.h"
#include "fx/Core.Fly/FlyInstaller.h"
#include "fx/Core.Haptic/HapticManager.h"
#include "fx/Core.SimpleTaptic/SimpleTapticPlayer.h"
#include "interfaces/Core.Interface.Profile/StorageProfile.h"
#include "standins/Vibrator/VibratorStandIn.h"
#include "tests/kit/Loudness.h"

namespace Core {

/// Sound on the loopback output, vibration and flights, over a profile that is kept in memory across restarts.
class FeedbackTest : public Kit::EngineTest {
protected:
    struct Profiles final : Installer, IProfileManager {
        void RegisterTypes(TypeRegistry& types) override { types.AddPolymorphs<StorageProfile>(); }
        void Install(Container& container) override { container.BindInstance(Share(this)); }
        const std::shared_ptr<Profile>& GetProfile() const override { return Held; }
        void Initialize(std::shared_ptr<Profile> profile) override { Held = std::move(profile); }
        // Nothing is written out, since what must outlast a restart lives in the fixture's own
        // pointer.
        void Save() override {}
        bool Deactivate() override { return false; }
        void Cleanup() override {}

        std::shared_ptr<Profile> Held;
    };

    Runtime::Installers Installers() override {
        const auto profiles = std::make_shared<Profiles>();
        // The first call creates the profile and later calls hand on the same one.
        profiles->Initialize(profile = profile ? profile : std::make_shared<Profile>());
        return {profiles,
                std::make_shared<StandIns::VibratorStandInInstaller>(),
                std::make_shared<SimpleTaptic::SimpleTapticPlayerInstaller>(),
                std::make_shared<Haptic::HapticInstaller>(),
                std::make_shared<Audio::AudioInstaller>(),
                std::make_shared<Fly::FlyInstaller>()};
    }

    template <class T>
    T& Get() {
        return *ProjectContainer().Resolve<T>();
    }

    /// What start-up does once the profile is there.
    void Load() {
        // The output is open before the audio manager sets itself up, and LOADED goes out last,
        // once that set-up has finished.
        Mixer::Open(AudioOutput::Loopback);
        Await(Get<Audio::AudioManager>().Setup());
        Get<EventDispatcher>().Dispatch(ProfileEventSignal::LOADED);
    }

    double Loudness(double seconds) { return Kit::Loudness(*this, seconds); }
    int Pulses() { return Get<StandIns::VibratorStandIn>().Pulses(); }

    std::shared_ptr<Profile> profile;
};

} // namespace Core
