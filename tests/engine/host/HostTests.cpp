/*
 * Parses command lines, runs a host on an offscreen window with events pushed through SDL's queue,
 * and checks what survives a restart, how a refused address is logged and when the log watcher
 * fails a test. In the run the events are queued first, and the handler of the Update phase ends
 * it by pushing a quit event once it sees Escape.
 */
#include "engine/host/Options.h"
#include "engine/host/Program.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/tasks/FrameLoop.h"
#include "tests/kit/EngineTest.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest-spi.h>

namespace Engine {
namespace {

// Puts a program name in front, as in a real argument list. The result holds either the options or
// an exit code.
std::variant<HostOptions, int> Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "game");
    return ParseOptions(static_cast<int>(arguments.size()), arguments.data(), {"Game", "1.2"});
}

void Push(SDL_Event event) {
    SDL_PushEvent(&event);
}

TEST(Options, AreReadOrRefusedInOneLine) {
    const auto options = std::get<HostOptions>(Parse({"--size", "720x1680", "--data-dir", "/a b", "--offline"}));
    EXPECT_EQ(options.Size, Vec2i(720, 1680));
    EXPECT_EQ(options.DataFolder, "/a b");
    EXPECT_TRUE(options.Offline);

    for (const char* wrong :
         {"--size=540", "--size=540x", "--size=0x960", "--size=540x960x", "--size=99999999999x960", "--fast"}) {
        testing::internal::CaptureStderr();
        // std::get throws if the options were accepted after all, so a wrong argument that passes
        // fails the test too.
        EXPECT_NE(std::get<int>(Parse({wrong})), 0) << wrong;
        EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1) << wrong;
    }
}

TEST(Host, PassesOnTheWindowsEventsAndRunsNoFrameAfterQuitting) {
    const Kit::LogWatcher log;
    Host host({}, std::make_unique<DesktopWindow>("", Vec2i(100, 200), DesktopWindow::Kind::Offscreen));
    host.Start({});
    std::vector<std::string> seen;
    Application& application = Application::Current();
    application.Paused.Connect([&] { seen.emplace_back("pause"); });
    application.Resumed.Connect([&] { seen.emplace_back("resume"); });
    application.Quitting.Connect([&] { seen.emplace_back("quit"); });
    FrameLoop::On(Phase::Update).Connect([&] {
        const RawInput& input = RawInput::Current();
        const Vec2 at = input.PointerPosition();
        seen.push_back(fmt::format("{} at {} {}", input.IsHeld(Key::PointerPrimary) ? "down" : "up", at.x, at.y));
        if (input.WasPressed(Key::Escape)) {
            // The quit is pushed from within the third frame, and the list of what was seen shows
            // no frame after it.
            Push({.type = SDL_QUIT});
        }
    });

    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    // SDL counts y from the top, the input from the bottom and to the middle of the pixel: in a
    // window 200 high, 0 becomes 199.5 and 199 becomes 0.5. Press and release are queued together
    // but show in separate frames, so a quick click is not lost.
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 10, .y = 0}});
    Push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 10, .y = 199}});
    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    host.Run();
    EXPECT_THAT(seen, testing::ElementsAre("pause", "resume", "down at 10.5 199.5", "up at 10.5 0.5", "up at 10.5 0.5",
                                           "quit"));
}

using TestKit = Kit::EngineTest;

TEST_F(TestKit, RestartKeepsTheDataFolderAndNothingElse) {
    Preferences::Current().SetInt("runs", 1);
    // Each call gets its parent as the second argument, so this builds Shop, Frame in it and Close
    // in that. The path "Shop/Close" matches although it skips Frame, but not the other way round.
    Entity::Create("Close", &Entity::Create("Frame", &Entity::Create("Shop")));
    EXPECT_TRUE(TryFind("Shop/Close"));
    EXPECT_FALSE(TryFind("Close/Shop"));
    Restart();
    EXPECT_EQ(Preferences::Current().GetInt("runs"), 1);
    EXPECT_THROW(WaitFor("Shop", 1), Error);
}

TEST(Host, QuotesAnAddressThatItWillNotOpenOnOneLineAndInPart) {
    // An address from the remote settings, which may be of any length and hold line breaks of its own.
    const Kit::LogWatcher logged;
    OpenUrl("file:///etc/passwd\n12:00:00.000 E forged line" + std::string(100'000, 'x'));
    EXPECT_EQ(logged.Count("Cannot open the address file:///etc/passwd\\n12:00:00.000 E forged line"), 1);
    // The address has 45 bytes before the 100000 of filling.
    EXPECT_EQ(logged.Count("(100045 bytes in all)"), 1);
    EXPECT_LE(logged.LongestLine(), 4096u);
}

TEST(LogWatcher, FailsATestForAnErrorTooManyOrTooFew) {
    // The temporary watcher lives to the end of the whole expression, so it is still there for the
    // error after the comma and reports it as it ends.
    EXPECT_NONFATAL_FAILURE((Kit::LogWatcher(), Log::Error("stray")), "stray");
    EXPECT_NONFATAL_FAILURE(Kit::LogWatcher().ExpectError("missing"), "missing");
}

} // namespace
} // namespace Engine
