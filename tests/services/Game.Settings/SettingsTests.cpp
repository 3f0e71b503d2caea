#include "engine/platform/Application.h"
#include "interfaces/Core.Interface.Audio/IAudioManager.h"
#include "interfaces/Core.Interface.GameState/GameStates.h"
#include "interfaces/Core.Interface.Haptic/IHapticManager.h"
#include "tests/kit/game/LevelPlayer.h"
#include "tests/kit/game/ServicesTest.h"
#include "ui/Core.UI/Veils/UITutorialLocker.h"

using namespace Core;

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
    EXPECT_TRUE(Get<Audio::IAudioManager>().Sound());
    EXPECT_FALSE(Get<Haptic::IHapticManager>().Enabled());
}

TEST_F(SettingsTest, InALevelItOffersTheWayBackToTheMap) {
    Boot();
    Kit::LevelPlayer(*this).Enter();
    WaitForInput();
    Tap("CoreHUD/Settings");
    WaitForWindow("LevelSettingsWindow", "settings-level");
    Tap("LevelSettingsWindow/Exit");
    WaitForState(GameStates::Meta);
}

TEST_F(SettingsTest, ATutorialsLockRefusesTheButton) {
    Boot();
    Get<UI::UITutorialLocker>().SetLock();
    Tap("MetaHUD/Settings");
    WaitFor("TextNotice");
    EXPECT_FALSE(TryFind("SettingsWindow"));
}

TEST_F(SettingsTest, TheBackKeyAsksBeforeQuittingAndStopsTimeMeanwhile) {
    Boot();
    PressKey(Key::Escape);
    WaitForWindow("QuitWindow", "quit");
    EXPECT_EQ(Time::Scale(), 0);
    Tap("QuitWindow/Stay");
    WaitUntilGone("QuitWindow");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Application::Current().IsQuitRequested());

    PressKey(Key::Escape);
    WaitForWindow("QuitWindow");
    Tap("QuitWindow/Exit");
    EXPECT_TRUE(Application::Current().IsQuitRequested());
}

} // namespace
