#include "engine/canvas/Selectable.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "foundation/Core.Common/EventSystemContainer.h"
#include "tests/kit/game/GameTest.h"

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
            Tap(AnyPoint());
        } else if (roll < 85) {
            Drag(AnyPoint(), AnyPoint(), 1 + Below(10));
        } else if (roll < 92) {
            PressKey(Key::Escape);
        } else if (roll < 96) {
            StayAway(std::pow(10.0, Below(6)));
        } else if (roll < 99) {
            Platform::Current().IsReachable = !Platform::Current().IsReachable;
        } else {
            Application::Current().Quit();
        }
    }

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
            Tap(controls[Below(controls.size())]->Owner());
        }
    }

    void StayAway(double seconds) {
        Application::Current().ReportPaused(true);
        GetClock().Advance(seconds);
        Application::Current().ReportPaused(false);
    }

    std::mt19937 _random{unsigned(GetParam())};
};

TEST_P(RandomPlayTest, NothingBreaksAndInputComesBack) {
    // How the game reports a payment that the player breaks off, or has declined.
    Logged().AllowError("[Purchase] Cancelled");
    Logged().AllowError("[Purchase] Failure: example.");
    for (int step = 0; step < Steps(); ++step) {
        Act();
        Step(Below(40));
        RestartIfQuit();
        if (step % 25 == 0) {
            ExpectInputBack();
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
