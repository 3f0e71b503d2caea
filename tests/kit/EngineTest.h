#pragma once

#include "engine/host/Host.h"
#include "engine/platform/RawInput.h"
#include "engine/scene/Entity.h"
#include "engine/tasks/Task.h"
#include "tests/kit/LogWatcher.h"
#include "tests/kit/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <source_location>

namespace Kit {

/// Thrown in place of the frame at which a test asked the run to stop.
struct Stopped {};

/// Runs the engine headless, on a fresh data folder, with a manual clock and a seeded generator. The run starts in
/// `SetUp`, so a fixture's constructor can write assets but must not touch the engine. Whatever cannot be done (a wait
/// that runs out, an entity that is not there) throws, which ends and fails the test.
class EngineTest : public testing::Test {
public:
    static constexpr double FrameSeconds = 1.0 / 60;
    /// In simulated seconds.
    static constexpr double Patience = 30;

    void Step(int frames = 1);
    /// Frames run since the test began, in all its runs.
    int FramesRun() const { return _frames; }
    /// After so many more frames, also over restarts, the next one throws `Stopped` instead of running, wherever the
    /// test then is. None runs on.
    void StopAfter(std::optional<int> frames) { _stopAfter = frames; }
    /// In ordinary frames.
    void RunFor(double seconds);
    /// A single frame of this length, as after a stay in the background.
    void Jump(double seconds);
    /// Tests before each frame.
    void WaitUntil(const std::function<bool()>& condition, double seconds = Patience,
                   std::source_location place = std::source_location::current());
    /// Gives the task's result, or throws what it threw.
    template <class T>
    T Await(const Engine::Task<T>& task, double seconds = Patience,
            std::source_location place = std::source_location::current()) {
        WaitUntil([&] { return task.IsDone(); }, seconds, place);
        return task.Result();
    }

    /// The shallowest active entity with this name. In "Shop/Close", each name lies at any depth below the one before.
    static Engine::Entity* TryFind(std::string_view path);
    static Engine::Entity& Find(std::string_view path);
    template <class T>
    static T& Find(std::string_view path) {
        return Engine::Require(Find(path).GetComponent<T>());
    }
    Engine::Entity& WaitFor(std::string_view path, double seconds = Patience);

    /// The pixel at which the camera that draws the entity shows the middle of its rectangle, or else its origin.
    static Engine::Vec2 ScreenPointOf(const Engine::Entity& entity);

    // Real input, as the window would report it; each runs the frames that it takes. Points are screen pixels.
    void Press(Engine::Vec2 point, Engine::Key button = Engine::Key::PointerPrimary);
    /// In a straight line, over some frames.
    void MoveTo(Engine::Vec2 point, int frames = 1);
    void Release(Engine::Key button = Engine::Key::PointerPrimary);
    void Tap(Engine::Vec2 point);
    void Tap(const Engine::Entity& entity) { Tap(ScreenPointOf(entity)); }
    /// Waits for the entity to be there, but not for it to accept taps.
    void Tap(std::string_view path) { Tap(WaitFor(path)); }
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames = 12);
    /// Switches off the first of a list's items that are switched on, and lets the list close up: where one of them, or
    /// its `part`, was, another's now stands, which a finger aimed at the first lands on. Null if none moved so.
    std::optional<std::pair<Engine::Vec2, Engine::Entity*>> RemoveFirstOf(Engine::Entity& list,
                                                                          std::string_view part = {});
    void Scroll(Engine::Vec2 point, float notches);
    void PressKey(Engine::Key key);
    void Type(std::string text);

    Engine::Bitmap Capture() { return GetHost().Capture(); }
    /// Writes captures/<name>.png in the build folder, and gives its path.
    Engine::Path SaveCapture(std::string_view name);

    /// Quits as a player would, and starts again on the same data folder and clock.
    void Restart();
    void Start();
    void Quit();
    /// Ends the run without a word to the game, as a crash or an empty battery would.
    void Kill() { _host.reset(); }

    /// Adds a file, such as "templates/Box.json", to the assets of this test.
    void WriteAsset(const Engine::Path& relative, std::string_view text);
    /// Instantiates a template given as text.
    Engine::Entity& Build(std::string_view json, Engine::Entity* parent = nullptr);

    Engine::Host& GetHost() { return Engine::Require(_host); }
    Engine::Container& ProjectContainer() { return GetHost().GetRuntime().ProjectContainer(); }
    Engine::ManualClock& GetClock() { return *_clock; }
    const Engine::Path& DataFolder() const { return _data.GetPath(); }
    LogWatcher& Logged() { return _log; }
    void ExpectError(std::string text) { _log.ExpectError(std::move(text)); }

protected:
    void SetUp() override { Start(); }
    void TearDown() override { Quit(); }

    // Both are asked at every start.
    virtual void Configure(Engine::Platform&) {}
    virtual Engine::Runtime::Installers Installers() { return {}; }

private:
    LogWatcher _log;
    TemporaryFolder _data;
    TemporaryFolder _assets;
    std::shared_ptr<Engine::ManualClock> _clock = std::make_shared<Engine::ManualClock>();
    std::unique_ptr<Engine::Host> _host;
    int _runs = 0;
    int _builds = 0;
    int _frames = 0;
    std::optional<int> _stopAfter;
};

} // namespace Kit
