/*
 * Follows the player's consent from the first question to what the analytics and attribution
 * services are told. The helpers bring the game to the point where a sheet is open, and the tests
 * then answer it and look at the recorded calls. In the consent region the game stays in its Init
 * state until the player accepts.
 */
#include "interfaces/Core.Interface.GameState/GameStates.h"
#include "services/Core.GDPR/GDPRProfile.h"
#include "tests/kit/game/ServicesTest.h"

using namespace Core;

namespace {

class ConsentTest : public Kit::ServicesTest {
public:
    // The region is set through Arrange so that it is known before the game asks. The wait is for
    // the sheet and not for the Meta state, which cannot be reached without an answer.
    void LaunchInRegion() {
        Arrange = [&] { Mediation().InConsentRegion = true; };
        Launch();
        WaitFor("TestSheet");
        Step(2);
    }

    // Needs a sheet already on screen, and ends with one open again, this time reached from the
    // settings.
    void AcceptAndOpenChoices() {
        Tap("TestSheet/Accept");
        WaitForState(GameStates::Meta);
        Tap("MetaHUD/Settings");
        WaitForWindow("SettingsWindow");
        Tap("SettingsWindow/Consent");
        WaitFor("TestSheet");
        Step(2);
    }
};

TEST_F(ConsentTest, OutsideTheRegionNobodyIsAskedAndNoConsentIsClaimed) {
    Boot();
    EXPECT_EQ(Record<GDPR::GDPRProfile>().State(), GDPR::ConsentState::AcceptanceRequired);
    EXPECT_EQ(Calls("analytics", "consent").at(0)["user_data"], false);
    EXPECT_EQ(Calls("attribution", "start").at(0)["consent_required"], false);
}

TEST_F(ConsentTest, InTheRegionNothingStartsUntilThePlayerAccepts) {
    LaunchInRegion();
    SaveCapture("consent");
    Tap("TestSheet/Terms of use");
    Step(3);
    PressKey(Key::Escape);
    RunFor(2);
    EXPECT_EQ(OpenedUrls, std::vector<std::string>{"https://tintrove.example/terms-of-service/"});
    // The first showing plus one after the terms were opened and one after Escape: leaving the
    // sheet without an answer brings it back.
    EXPECT_EQ(Logged().Count("[Consent] Native - Show Window"), 3);
    EXPECT_EQ(CurrentState(), GameStates::Init);
    EXPECT_TRUE(Calls("analytics", "consent").empty());
    EXPECT_TRUE(Calls("attribution", "start").empty());

    Tap("TestSheet/Accept");
    WaitForState(GameStates::Meta);
    EXPECT_EQ(Calls("analytics", "consent").at(0)["user_data"], true);
    EXPECT_EQ(Calls("attribution", "start").at(0)["user_data"], true);
}

TEST_F(ConsentTest, WithoutNativePopUpsTheGamesWindowAsks) {
    PlatformName = "WebGL";
    Arrange = [&] {
        Mediation().InConsentRegion = true;
        Mediation().Start({}).Forget();
    };
    Launch();
    WaitForWindow("GDPRWindow", "consent-window");
    PressKey(Key::Escape);
    // Finding the button also shows that Escape did not close the window.
    Tap("GDPRWindow/Privacy");
    EXPECT_EQ(OpenedUrls, std::vector<std::string>{"https://tintrove.example/privacy/"});
    Tap("GDPRWindow/Accept");
    WaitForState(GameStates::Meta);
    EXPECT_TRUE(Mediation().HasConsent());
}

TEST_F(ConsentTest, ARefusalStaysARefusal) {
    LaunchInRegion();
    AcceptAndOpenChoices();
    Tap("TestSheet/Refuse");
    WaitUntilGone("TestSheet");
    EXPECT_TRUE(TryFind("SettingsWindow")) << "The tap must not reach the veil beneath.";

    Reboot();
    // The first run began with an acceptance, so the last recorded calls are read to get those of
    // the run after the refusal.
    EXPECT_FALSE(Mediation().HasConsent());
    EXPECT_EQ(Calls("analytics", "consent").back()["user_data"], false);
    EXPECT_EQ(Calls("attribution", "start").back()["user_data"], false);
}

TEST_F(ConsentTest, TheGamesOwnDialogFollowsWhenTheProvidersFails) {
    LaunchInRegion();
    // Set after the first sheet is up, so the failure strikes when the choices are opened. The
    // helper's wait is then met by the fallback dialog.
    Mediation().Fails = true;
    ExpectError("Consent flow failed");
    AcceptAndOpenChoices();
    EXPECT_TRUE(TryFind("TestSheet/Accept"));
}

} // namespace
