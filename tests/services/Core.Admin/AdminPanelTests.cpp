/*
 * Drives the admin panel inside a running game, and the upload of the debug log to a chat service.
 * The first fixture adds a page of sample cheats to the installers; its tests press items by the
 * label the panel has drawn or run a cheat by its position on a page, then look at game state and
 * at the profile file on disk. The second points the live upload settings at a loopback server,
 * sends a log of known content, and compares the requests the server recorded with the lines that
 * were logged.
 */
#include "app/Core.Profile/ProfileManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "foundation/Core.Common/Persistence.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "services/Core.Admin.Slack/LogToSlackCheatProvider.h"
#include "services/Core.Admin/AdminPanel.h"
#include "standins/LiveOps/LiveOpsStandIn.h"
#include "tests/kit/LoopbackServer.h"
#include "tests/kit/game/GameTest.h"
#include "tests/kit/game/LevelPlayer.h"

using namespace Core;
using namespace Core::Admin;
using namespace Core::Cheats;

namespace {

/// One cheat of every kind, on the first page.
class Samples final : public Installer, public ICheatProvider {
public:
    // The container gets this very object, so Get<Samples>() in a test reads the same Checked and
    // Number that the cheat callbacks write.
    void Install(Engine::Container& container) override { container.BindInstance(Share(this)); }

    // The checkbox and integer callbacks capture this, so the object has to outlive the items it
    // returns.
    std::vector<CheatList> Cheats() override {
        const auto same = [](auto value) { return value; };
        const auto input = [](std::string text) { return std::pair(CheatAction::None, text); };
        const auto holder = Make<Cheats::Container>();
        // The button is stored in the holder it changes, so it captures a weak pointer; a shared
        // one would make the holder keep itself alive. The lock succeeds as long as the page still
        // owns the holder.
        holder->Update({Make<Button>(
            "Replace", [weak = std::weak_ptr(holder)] { weak.lock()->Update({Hiding("Replaced", [] {})}); })});
        return {{"Samples",
                 {Row("A row",
                      {Make<Text>("Text"), Make<Checkbox>("Check", false, [this](bool on) { return Checked = on; })}),
                  Column("A column", {Make<Dropdown>("one", std::vector<std::string>{"one", "two"}, same),
                                      Make<Input>("text", input)}),
                  Make<IncrementInt>(
                      5, [this](int value) { return Number = value; }, std::vector{10}),
                  Make<IncrementFloat>(0.5f, same, std::vector{0.25f}), holder},
                 10'000}};
    }

    bool Checked = false;
    int Number = 0;
};

class AdminPanelTest : public Kit::AdminGameTest {
public:
    AdminPanel& Panel() { return Get<AdminPanel>(); }

    // Finds the item by its label in the panel's view, so the label must be on the page shown now.
    // The steps before the lookup let the result of an earlier click be drawn first, and those
    // after the tap let its effect show before the caller goes on.
    void Click(const std::string& label) {
        Step(2);
        const Vec2 place = Require(Panel().View().PlaceOf(label));
        MoveTo(place);
        Tap(place);
        Step(2);
    }

    /// "!General" > "Profile" > "Reset".
    void PressReset() {
        // Runs the cheat directly instead of tapping it, so nothing here depends on layout. The
        // item is taken by position, the second in the group, and a new item placed before it
        // would be run instead. A failed ASSERT returns from this helper but not from the test
        // that called it.
        Panel().Open();
        const auto page = std::ranges::find(Panel().Pages(), "!General", &CheatList::Header);
        ASSERT_NE(page, Panel().Pages().end());
        const auto group = std::ranges::find_if(page->Cheats, [](const auto& item) {
            const auto* group = dynamic_cast<const Group*>(item.get());
            return group && group->Title() == "Profile";
        });
        ASSERT_NE(group, page->Cheats.end());
        dynamic_cast<const Group&>(**group).Cheats().at(1)->Execute({});
    }

protected:
    Runtime::Installers Installers() override {
        Runtime::Installers all = AdminGameTest::Installers();
        all.push_back(std::make_shared<Samples>());
        return all;
    }
};

TEST_F(AdminPanelTest, ShowsAndRunsEveryKindOfItem) {
    Tap("CornerButton");
    Click("Samples");
    Click("Check");
    // The counter starts at 5 and its one step is 10, so a single press hands 15 to the callback.
    Click("+10");
    SaveCapture("admin-cheats");
    EXPECT_TRUE(Get<Samples>().Checked);
    EXPECT_EQ(Get<Samples>().Number, 15);

    // The first press swaps the holder's content, which is why the second label can be found at
    // all. The second item is a hiding one, so pressing it also closes the panel.
    Click("Replace");
    Click("Replaced");
    EXPECT_FALSE(Panel().IsOpen());
}

TEST_F(AdminPanelTest, KeepsInputFromTheGameWhileItIsOpen) {
    PressKey(Key::F1);
    Click("Time");
    // The two presses add up: a month counts as 30 days, and one day less leaves 29.
    Click("1 month");
    Click("-1 day");
    EXPECT_EQ(Get<IProfileManager>().Timelapse(), 29 * TimeMachine::DAY_IN_S);
    MoveTo(Vec2(110, 910));
    Step(2);
    Tap(Vec2(110, 910));
    Step(3);
    SaveCapture("admin-console");

    // One Escape must close the panel and go no further. The half second gives a quit window time
    // to appear if the game had received the key as well.
    PressKey(Key::Escape);
    RunFor(0.5);
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_FALSE(TryFind("QuitWindow"));
}

TEST_F(AdminPanelTest, BringsUpTheControlsOfALevel) {
    Kit::LevelPlayer(*this).Enter();
    WaitForInput();
    PressKey(Key::F1);
    Click("Controls");
    Click("Show on screen");
    WaitFor("StateControls/Toggle");
    Step(2);
    // The controls sit in the scene rather than in the panel, so they are tapped by path. The
    // toggle comes first, because it brings out the Win button used below.
    Tap("StateControls/Toggle");
    Step(2);
    SaveCapture("admin-level");
    Tap("StateControls/Win");
    WaitFor("WinWindow");
}

TEST_F(AdminPanelTest, DeletingTheDeviceProfileLeavesNoFileAfterTheQuit) {
    Panel().Open();
    const auto page = std::ranges::find(Panel().Pages(), "Synchronization", &CheatList::Header);
    dynamic_cast<Group&>(*page->Cheats.at(3)).Cheats().at(1)->Execute({});
    EXPECT_TRUE(Application::Current().IsQuitRequested());
    // The file is checked after the quit, since a save during shutdown could write the deleted
    // profile back.
    Quit();
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "game" / "Profile.json"));
}

TEST_F(AdminPanelTest, ResettingTheProfileQuitsAndLeavesNoFileBehind) {
    PressReset();
    // The reset ends in a quit request some time after the press, so the test waits for it. The
    // file must be gone by then and must still be gone after the quit, which would expose a late
    // save.
    WaitUntil([] { return Application::Current().IsQuitRequested(); });
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "game" / "Profile.json"));
    Quit();
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "game" / "Profile.json"));
}

// Otherwise the next start online would bring back from the cloud the profile that was deleted here.
TEST_F(AdminPanelTest, AResetWhoseCloudDeleteFailsDeletesNothingAndTheGameGoesOn) {
    auto& cloud = Get<StandIns::LiveOpsStandIn>();
    cloud.Overwrite("Profile", "Data", {4, Json::Serialize(*Get<IProfileManager>().GetProfile())});
    // With the platform unreachable the cloud delete fails, and that has to stop the reset before
    // it touches the local file.
    Platform::Current().IsReachable = false;
    Logged().ExpectError("[Profile] Reset failed, nothing is deleted");

    PressReset();
    // A second press straight after the first must not delete anything or quit either.
    PressReset();
    RunFor(5);
    EXPECT_FALSE(Application::Current().IsQuitRequested());
    EXPECT_TRUE(std::filesystem::exists(DataFolder() / "game" / "Profile.json"));
    EXPECT_TRUE(cloud.Stored("Profile", "Data"));
    EXPECT_FALSE(Get<IProfileManager>().GetProfile()->Removed);
    // A failed reset must leave saving in working order, or progress made from here on would be
    // lost.
    EXPECT_TRUE(Get<ProfileManager>().Flush()) << "it saves again";
}

class ChatUploadTest : public Kit::AdminGameTest {
public:
    void SendLogTo(const Kit::LoopbackServer& server, int timeoutSeconds = 60) {
        SendLogTo(server.Url(), timeoutSeconds);
    }
    // Writes the settings into the live object, so a later call in the same test replaces the
    // address and time limit of the earlier one. The upload has ended when this returns, and
    // callers check its results at once.
    void SendLogTo(const std::string& address, int timeoutSeconds = 60) {
        const JsonValue settings = JsonValue::Parse(
            fmt::format(R"({{"Address": "{}", "LOG_CHANNEL_NAME": "C1", "TOKEN": "s3cret", "TimeoutSeconds": {}}})",
                        address, timeoutSeconds));
        Fields::Of(Get<SlackSettings>()).Read(JsonReader(settings));
        // Clearing comes after the settings and right before the one log line, so the log to be
        // sent has known content.
        Get<DebugLog>().Clear();
        Log::Info("Größe");
        Kit::LoopbackServer::Pump(Get<LogToSlackCheatProvider>().SendLog());
    }
};

TEST_F(ChatUploadTest, SendsTheLogAsUtf8InThreeSteps) {
    // Both API calls get the same JSON, whose upload address is built from the Host header and so
    // leads back to this server. The request to /upload is the file itself and gets plain text.
    const Kit::LoopbackServer server([](const auto& call) -> Kit::LoopbackServer::Answer {
        if (call.Target == "/upload") {
            return {"OK - 8"};
        }
        return {
            fmt::format(R"({{"ok": true, "upload_url": "http://{}/upload", "file_id": "F1"}})", call.Header("Host"))};
    });
    SendLogTo(server);

    const auto calls = server.Calls();
    ASSERT_EQ(calls.size(), 3U);
    // The length is counted in bytes: "Größe" has 5 letters but takes 7 bytes in UTF-8, and the
    // line break makes 8.
    EXPECT_TRUE(calls[0].Body.starts_with("token=s3cret&filename=") && calls[0].Body.ends_with("&length=8"))
        << calls[0].Body;
    EXPECT_TRUE(calls[1].Files.at("file").ends_with(".log=Größe\n"));
    EXPECT_EQ(calls[2].Target, "/api/files.completeUploadExternal");
    EXPECT_NE(calls[2].Body.find("F1"), std::string::npos);
}

TEST_F(ChatUploadTest, StopsAtARefusalLogsItAsAnErrorAndNeverLogsTheToken) {
    // Sent before any settings are filled in, so the upload has to give up by itself.
    Await(Get<LogToSlackCheatProvider>().SendLog());
    EXPECT_TRUE(Logged().Has("Nothing is uploaded"));
    Logged().AllowError("");

    // Pairs a reply to the first request with the error it must cause: a refusal that repeats the
    // token, text that is not JSON, JSON of the wrong shape, a success without an address, and an
    // HTTP failure.
    const std::pair<Kit::LoopbackServer::Answer, const char*> answers[] = {
        {{R"({"ok": false, "error": "bad token s3cret"})"}, "Failed to upload message: bad token ***"},
        {{"<html>s3cret"}, "is not uploaded: the chat service gave no address"},
        {{"null"}, "is not uploaded"},
        {{R"({"ok": []})"}, "is not uploaded"},
        {{R"({"ok": true})"}, "is not uploaded"},
        {{"s3cret is down", 503}, "failed:"},
    };
    for (const auto& [answer, error] : answers) {
        // Several rows expect the same words, so finding them in the log would prove nothing after
        // the first such row. The count has to grow during this row.
        const int before = Logged().Count(error, Engine::LogLevel::Error);
        const Kit::LoopbackServer server([&](const auto&) { return answer; });
        SendLogTo(server);
        EXPECT_EQ(server.Calls().size(), 1U) << answer.Body;
        EXPECT_GT(Logged().Count(error, Engine::LogLevel::Error), before) << answer.Body;
    }
    std::string gone;
    {
        // The server ends with this block while its address is kept, so the next upload finds
        // nobody listening.
        const Kit::LoopbackServer server([](const auto&) { return Kit::LoopbackServer::Answer{}; });
        gone = server.Url();
    }
    SendLogTo(gone);
    EXPECT_TRUE(Logged().Has("/api/files.getUploadURLExternal failed:", Engine::LogLevel::Error));
    EXPECT_FALSE(Logged().Has("s3cret"));
}

// At 200 bytes a second an answer never stalls, so only a bound on the whole upload ends it.
TEST_F(ChatUploadTest, AServerThatTricklesIsGivenUpOnceTheUploadHasTakenTooLong) {
    Logged().ExpectError("/api/files.getUploadURLExternal failed:");
    Logged().ExpectError("is not uploaded");
    // 3000 bytes at 5 ms each take 15 seconds. The upload is allowed 1 second, and the 8 second
    // bound below tells a timely stop from a wait for the whole answer.
    const Kit::LoopbackServer server([](const auto&) {
        return Kit::LoopbackServer::Answer{.Body = std::string(3000, ' '), .Trickle = std::chrono::milliseconds(5)};
    });
    const auto start = std::chrono::steady_clock::now();
    SendLogTo(server, 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
    EXPECT_EQ(server.Calls().size(), 1U);
}

TEST_F(ChatUploadTest, QuotesOnlyTheStartOfAHugeAnswer) {
    const std::string answer = "<html>" + std::string(1 << 20, 'x') + "s3cret at the end";
    Logged().ExpectError("is not uploaded");
    const Kit::LoopbackServer server([&](const auto&) { return Kit::LoopbackServer::Answer{answer}; });
    SendLogTo(server);
    EXPECT_TRUE(Logged().Has("<html>xxx"));
    // The size is that of the masked text: 6 + 1048576 + 17 is 1048599, and replacing the 6
    // characters of the token with 3 gives 1048596.
    EXPECT_TRUE(Logged().Has("... (1048596 bytes in all)")) << "with the token masked";
    EXPECT_FALSE(Logged().Has(std::string(4096, 'x')));
    EXPECT_FALSE(Logged().Has("s3cret"));
}

} // namespace
