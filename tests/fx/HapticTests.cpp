#include "tests/fx/FeedbackTest.h"

namespace Core::Haptic {
namespace {

using HapticTest = FeedbackTest;

TEST_F(HapticTest, PulsesNeedTheProfileAndTheSwitch) {
    auto& haptics = Get<IHapticManager>();
    haptics.Play(HapticType::LightImpact, 1, 0);
    Load();
    // A count of zero asks for nothing. The request before it came ahead of the profile and is not
    // made up for after loading.
    haptics.Play(HapticType::LightImpact, 0, 10);
    EXPECT_EQ(Pulses(), 0);

    haptics.Play(HapticType::Warning, 3, 100);
    RunFor(0.15);
    // Three pulses 100 ms apart fall at 0, 0.1 and 0.2 s, so two are out after 0.15 s.
    EXPECT_EQ(Pulses(), 2);
    haptics.SetEnabled(false);
    haptics.Play(HapticType::LightImpact, 1, 0);
    RunFor(1);
    // The series already running gives its third pulse, and the request made with the switch off
    // adds none.
    EXPECT_EQ(Pulses(), 3);

    Restart();
    Load();
    EXPECT_FALSE(Get<IHapticManager>().Enabled());
}

TEST_F(HapticTest, OnlyAPhoneThatCanTickOffersVibration) {
    struct Case {
        int level;
        bool hasMotor;
        bool isBroken;
        bool available;
    };
    const Case cases[] = {{25, true, false, false}, {28, true, false, false},  {30, true, false, true},
                          {31, true, false, true},  {33, false, false, false}, {33, true, true, false}};
    for (const Case& each : cases) {
        Restart();
        auto& vibrator = Get<StandIns::VibratorStandIn>();
        vibrator.Level = each.level;
        vibrator.HasMotor = each.hasMotor;
        vibrator.IsBroken = each.isBroken;
        Load();
        EXPECT_EQ(Get<IHapticManager>().Enabled(), each.available) << &each - cases;
        EXPECT_EQ(Get<HapticManager>().Cheats().size(), each.available ? 1u : 0u);
    }
}

} // namespace
} // namespace Core::Haptic
