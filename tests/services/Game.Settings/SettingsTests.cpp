/*
 * Opens the settings from the map and from a level, along with the prompt that the back key brings
 * up, and checks what each offers there. Switches are judged by the state of the audio and haptic
 * managers after a restart, and windows by which of their parts exist, where they stand and what
 * they say.
 */
#include "engine/canvas/Canvas.h"
#include "engine/platform/Application.h"
#include "engine/text/Label.h"
#include "interfaces/Core.Interface.Audio/IAudioManager.h"
#include "interfaces/Core.Interface.Haptic/IHapticManager.h"
#include "interfaces/Core.Interface.Localization/ILocalizationManager.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "interfaces/Core.Interface.UI/UILayer.h"
#include "standins/Vibrator/VibratorStandIn.h"
#include "tests/kit/Clipboard.h"
#include "tests/kit/game/LevelPlayer.h"
#include "tests/kit/game/ServicesTest.h"
#include "ui/Core.UI/Veils/UITutorialLocker.h"

using namespace Core;
using Engine::Rect;

namespace {

using SettingsTest = Kit::ServicesTest;

TEST_F(SettingsTest, TheSwitchesAreRemembered) {
    Boot();
    Tap("MetaHUD/Settings");
    WaitForWindow("SettingsWindow");
    EXPECT_FALSE(TryFind("SettingsWindow/Consent"));
    Tap("Music/Switch");
    Tap("Haptic/Switch");
    RunFor(0.3);
    SaveCapture("settings");
    EXPECT_EQ(Events("button_click").at(0)["param_str_b"], "off");

    Reboot();
    EXPECT_FALSE(Get<Audio::IAudioManager>().Music());
    // Sound was never touched, so this shows that the music switch did not turn it off too.
    EXPECT_TRUE(Get<Audio::IAudioManager>().Sound());
    EXPECT_FALSE(Get<Haptic::IHapticManager>().Enabled());
}

TEST_F(SettingsTest, ThePlayerIdSaysWhatItIsForAndATapOnItsLabelCopiesIt) {
    Boot();
    // Has to exist before the tap, as it records what is copied.
    Kit::Clipboard clipboard;
    Tap("MetaHUD/Settings");
    WaitForWindow("SettingsWindow");
    const auto& texts = Get<Localization::ILocalizationManager>();
    EXPECT_EQ(Find<Label>("About/Caption").Text(), texts.Localize("settings.id"));
    EXPECT_EQ(Find<Label>("About/UserID").Text(), Get<IProfileManager>().UserID());
    // Above the id, which stands above the version; the screen's y runs upwards.
    EXPECT_GT(ScreenPointOf(Find("About/Caption")).y, ScreenPointOf(Find("About/UserID")).y);
    EXPECT_GT(ScreenPointOf(Find("About/UserID")).y, ScreenPointOf(Find("About/Version")).y);

    Tap("About/Caption");
    WaitFor("TextNotice");
    EXPECT_EQ(clipboard.Copied, Get<IProfileManager>().UserID());
    // The notice comes to rest by the id that it speaks of, not over the switches in the middle of the window.
    const Rect id = ScreenRectOf(Find("About/UserID").GetRect());
    // A start value beyond any distance on the screen, with a height of zero, makes the final
    // check fail if the notice is never measured.
    float nearest = 1e9f;
    float height = 0;
    // Follows the notice until it disappears, since it moves into place; a single look could catch
    // it on its way. The frame count bounds the wait.
    for (int frame = 0; frame < Patience * 60 && TryFind("TextNotice/Body"); ++frame) {
        const Rect notice = ScreenRectOf(Find("TextNotice/Body").GetRect());
        nearest = std::min(nearest, std::abs(notice.Center().y - id.Center().y));
        height = notice.Size().y;
        Step();
    }
    // Near means that the two centres come closer vertically than the notice is tall.
    EXPECT_LT(nearest, height) << "the notice never came near the id";
}

TEST_F(SettingsTest, APhoneWithoutAMotorHasNoVibrationSwitch) {
    // Set through Arrange so that it is in place before the window decides which switches to
    // build.
    Arrange = [&] { Get<StandIns::VibratorStandIn>().HasMotor = false; };
    Boot();
    Tap("MetaHUD/Settings");
    WaitForWindow("SettingsWindow");
    // Shows that the switches were built at all, without which the missing one would prove
    // nothing.
    EXPECT_TRUE(TryFind("Sound/Switch"));
    EXPECT_FALSE(TryFind("Haptic/Switch"));
}

TEST_F(SettingsTest, InALevelItOffersAWayOut) {
    Boot();
    Kit::LevelPlayer(*this).Enter();
    WaitForInput();
    Tap("CoreHUD/Settings");
    WaitForWindow("LevelSettingsWindow", "settings-level");
    Tap("LevelSettingsWindow/Exit");
    WaitFor("WinWindow");
    EXPECT_FALSE(TryFind("LevelSettingsWindow"));
}

TEST_F(SettingsTest, DuringATutorialItOpensOnTheOverlayWithoutAWayOut) {
    Boot();
    Kit::LevelPlayer(*this).Enter();
    WaitForInput();
    // The lock comes before the tap, because the window must already open in its tutorial form.
    Get<UI::UITutorialLocker>().SetLock();
    Tap("CoreHUD/Settings");
    WaitForWindow("LevelSettingsWindow");
    EXPECT_EQ(Find("LevelSettingsWindow/Contact").Layer(), int(UI::UILayer::Overlay));
    EXPECT_FALSE(TryFind("LevelSettingsWindow/Exit"));
}

TEST_F(SettingsTest, TheBackKeyAsksBeforeQuittingAndStopsTimeMeanwhile) {
    Boot();
    PressKey(Key::Escape);
    WaitForWindow("QuitWindow", "quit");
    // Game time stands still while the question is open, and must run again at normal speed once
    // the player stays.
    EXPECT_EQ(Time::Scale(), 0);
    Tap("QuitWindow/Stay");
    WaitUntilGone("QuitWindow");
    EXPECT_EQ(Time::Scale(), 1);
    // Staying must leave no request behind; only the second round, through Exit, may make one.
    EXPECT_FALSE(Application::Current().IsQuitRequested());

    PressKey(Key::Escape);
    WaitForWindow("QuitWindow");
    Tap("QuitWindow/Exit");
    EXPECT_TRUE(Application::Current().IsQuitRequested());
}

// A run that is left is not resumed: its cleared blocks and its entry price are gone. So only the map's prompt may
// say that the progress is kept.
TEST_F(SettingsTest, TheQuitPromptInALevelSaysThatTheRunAndItsEntryPriceAreLost) {
    Boot();
    // Opens the prompt, reads it and stays, so it can be used again in each state of the game. The
    // text is copied because the label goes away with the window.
    const auto message = [this] {
        PressKey(Key::Escape);
        WaitForWindow("QuitWindow");
        std::string text(Find<Label>("QuitWindow/Message").Text());
        Tap("QuitWindow/Stay");
        WaitUntilGone("QuitWindow");
        return text;
    };
    EXPECT_THAT(message(), testing::HasSubstr("Your progress is saved"));

    Kit::LevelPlayer level(*this);
    level.Enter();
    WaitForInput();
    const std::string inLevel = message();
    EXPECT_THAT(inLevel, testing::Not(testing::HasSubstr("saved")));
    EXPECT_THAT(inLevel, testing::HasSubstr("entry price"));

    Tap("CoreHUD/Settings");
    WaitForWindow("LevelSettingsWindow");
    Tap("LevelSettingsWindow/Exit");
    level.LeaveWinWindow();
    WaitForInput();
    // Back on the map the first message returns, so the text is chosen at each opening and not
    // kept from the level.
    EXPECT_THAT(message(), testing::HasSubstr("Your progress is saved"));
}

} // namespace
