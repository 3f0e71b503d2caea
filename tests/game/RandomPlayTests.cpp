#include "engine/canvas/Selectable.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/FrameLoop.h"
#include "foundation/Core.Common/EventSystemContainer.h"
#include "tests/kit/game/GameTest.h"

#include <deque>
#include <random>

using namespace Core;

namespace {

/// A player who does anything at any moment. The sanitizers and the log are the judges.
/// TINTROVE_PLAY_STEPS makes each run longer, and TINTROVE_PLAY_SEED plays that one seed in place of the usual eight.
class RandomPlayTest : public Kit::GameTest, public testing::WithParamInterface<int> {
protected:
    static int Steps() {
        const char* steps = std::getenv("TINTROVE_PLAY_STEPS");
        return ParseInt(steps ? steps : "").value_or(150);
    }

    void Act() {
        const int roll = Below(100);
        if (roll < 55) {
            TapAControl();
        } else if (roll < 65) {
            Note("tap anywhere");
            Tap(AnyPoint());
        } else if (roll < 85) {
            Note("drag");
            Drag(AnyPoint(), AnyPoint(), 1 + Below(10));
        } else if (roll < 92) {
            Note("back key");
            PressKey(Key::Escape);
        } else if (roll < 96) {
            const double seconds = std::pow(10.0, Below(6));
            Note(fmt::format("away for {} s", seconds));
            StayAway(seconds);
        } else if (roll < 99) {
            Platform::Current().IsReachable = !Platform::Current().IsReachable;
            Note(Platform::Current().IsReachable ? "online" : "offline");
        } else {
            Note("quit");
            Application::Current().Quit();
        }
    }

    /// What the last actions were, and what they left, for a failure to name the steps that repeat it.
    void Note(std::string action) {
        _recent.push_back(fmt::format("{}: {}", _step, std::move(action)));
        if (_recent.size() > 40) {
            _recent.pop_front();
        }
    }

    void NoteWhatIsLeft() {
        Note(fmt::format("  in {}, time scale {}, input blocked {} times", CurrentState(), Time::Scale(),
                         Require(EventSystemContainer::Instance()).Counter()));
    }

    std::string Recent() const { return fmt::format("The last actions:\n{}", fmt::join(_recent, "\n")); }

    int _step = 0;

    void RestartIfQuit() {
        if (Application::Current().IsQuitRequested()) {
            Restart();
            WaitUntil([&] { return CurrentState() == GameStates::Meta || CurrentState() == GameStates::Core; });
        }
    }

    /// Some hints hold the input until the screen is tapped anywhere.
    void ExpectInputBack() {
        const auto isBlocked = [] { return Require(EventSystemContainer::Instance()).Counter() > 0; };
        for (int second = 0; second < Patience && isBlocked(); ++second) {
            Tap(AnyPoint());
            RunFor(1);
        }
        WaitForInput();
    }

    int Below(std::size_t limit) { return int(_random() % limit); }

private:
    Vec2 AnyPoint() {
        const Vec2 size = Platform::Current().Screen.Size;
        return {float(Below(size.x)), float(Below(size.y))};
    }

    void TapAControl() {
        if (const auto controls = Scene::Current().FindComponents<Selectable>(); !controls.empty()) {
            const Entity& control = controls[Below(controls.size())]->Owner();
            Note(fmt::format("tap {}", control.Name()));
            Tap(control);
        }
    }

    void StayAway(double seconds) {
        Application::Current().ReportPaused(true);
        GetClock().Advance(seconds);
        Application::Current().ReportPaused(false);
    }

    std::mt19937 _random{unsigned(GetParam())};
    std::deque<std::string> _recent;
};

TEST_P(RandomPlayTest, NothingBreaksAndInputComesBack) {
    // How the game reports a payment that the player breaks off, or has declined.
    Logged().AllowError("[Purchase] Cancelled");
    Logged().AllowError("[Purchase] Failure: example.");
    for (_step = 0; _step < Steps(); ++_step) {
        Act();
        Step(Below(40));
        RestartIfQuit();
        NoteWhatIsLeft();
        if (_step % 25 == 0) {
            try {
                ExpectInputBack();
            } catch (...) {
                ADD_FAILURE() << Recent();
                throw;
            }
        }
    }
    RecordProperty("game_seconds", std::to_string(GetClock().MonotonicSeconds()));
}

testing::internal::ParamGenerator<int> Seeds() {
    const char* seed = std::getenv("TINTROVE_PLAY_SEED");
    if (const std::optional<int> chosen = ParseInt(seed ? seed : "")) {
        return testing::Values(*chosen);
    }
    return testing::Range(1, 9);
}

// Named by the seed, so that a failure names what repeats it.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, Seeds(),
                         [](const testing::TestParamInfo<int>& seed) { return std::to_string(unsigned(seed.param)); });

} // namespace
