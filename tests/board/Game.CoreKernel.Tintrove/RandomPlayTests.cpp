/*
 * Plays a level with random drags, taps, boosters, back presses and pauses, and checks that the
 * blocks stay in order and the game still takes input. All choices come from one generator seeded
 * by the test parameter. Now and then Settle closes the windows and lets the board rest, since its
 * order is only compared at rest.
 */
#include "engine/platform/Application.h"
#include "tests/board/Game.CoreKernel.Tintrove/BoardTest.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

// The second text of a layer gives blocks their extras, and one block may carry two, as J1 does
// with gum and key.
const std::vector<Kit::LayerPicture> EveryMechanic = {
    {{"  00 1  ", " AB..C. ", "*.B#.CC2", " DE..F.2", "0...G..1", " HH..IJ ", "  11**  "},
     "A:key B:lock C2:freeze2 D1:gum E:gum F2:bomb12 G1:key H1:bomb25 I:gum J1:gum:key"},
    {{"  ****  ", "*ABC...*", "*.D.E..*", "*..#.FF*", "*G...$.*", "*......*", "  ****  "},
     "A:gum B1:gum:key C2:gum D1:gum:freeze1 E:bomb6 F:lock G:key:bomb9"},
    {{" 0011   ", "0A.B...1", "0.C....1", " ..$D.. ", " ...... ", " ...... ", "        "},
     "A:gum B1:freeze1 C:bomb15 D1:key"},
};

/// By seed. A careless player, who never waits for anything.
class RandomPlayTest : public BoardTest, public testing::WithParamInterface<int> {
protected:
    bool IsPlaying() { return CurrentState() == GameStates::Core && !Level().IsCompleted(); }
    Vec2 AnyPoint() { return {_random.Range(0.0f, 540.0f), _random.Range(150.0f, 800.0f)}; }

    Vec2 AnyBlock() {
        const auto& blocks = Level().Layer().Blocks();
        // An empty layer has no block to pick, so any point has to do.
        return blocks.empty() ? AnyPoint()
                              : _player.PointOf(std::next(blocks.begin(), _random.Range(0, int(blocks.size())))->first);
    }

    void Wait() {
        for (int frame = _random.Range(0, 8); frame > 0; --frame) {
            Jump(_random.Range(0.005f, 0.05f));
        }
    }

    void DragWildly() {
        Press(AnyBlock());
        // The upper bound of a whole-number range is left out, as the array index in Interrupt
        // also needs: this makes one to three legs.
        for (int leg = _random.Range(1, 4); leg > 0; --leg) {
            MoveTo(AnyPoint(), _random.Range(1, 5));
            Wait();
        }
        // One drag in ten is interrupted while the pointer is still down.
        if (_random.Value() < 0.1f) {
            Interrupt();
        }
        Release();
    }

    void Interrupt() {
        switch (_random.Range(0, 3)) {
        case 0: AskForBooster(std::array{"Hammer", "Magnet", "Timer"}[_random.Range(0, 3)]); break;
        case 1: PressKey(Key::Escape); break;
        default: Application::Current().ReportPaused(true), Jump(5), Application::Current().ReportPaused(false);
        }
        Wait();
    }

    /// Closes whatever is open, and lets the board come to rest.
    void Settle() {
        RunFor(0.5);
        while (IsPlaying() && Get<UI::WindowManager>().IsAnyOpened()) {
            // The count runs over the whole test, not over one call. A failed assertion leaves
            // only this method, so the caller has to check for it.
            ASSERT_LT(++_backPresses, 200) << "A window does not close";
            PressKey(Key::Escape);
            RunFor(0.5);
        }
        if (IsPlaying()) {
            _player.WaitUntilStill();
            Step();
        }
    }

    Random _random{std::uint64_t(GetParam())};
    int _backPresses = 0;
};

TEST_P(RandomPlayTest, NothingOverlapsAndNothingGetsStuck) {
    _player.Enter(EveryMechanic, 600);
    for (int action = 1; action <= 240 && IsPlaying(); ++action) {
        const float kind = _random.Value();
        // About 70 % drags, 18 % taps and 12 % interruptions.
        kind < 0.7f ? DragWildly() : kind < 0.88f ? Tap(AnyBlock()) : Interrupt();
        if (action % 8 == 0 && IsPlaying()) {
            ASSERT_NO_FATAL_FAILURE(Settle());
            // The level may end while the board settles, and then there is no order left to check.
            ASSERT_TRUE(!IsPlaying() || IsInOrder()) << "After action " << action << ": " << IsInOrder().message();
        }
    }
    if (!IsPlaying()) {
        _player.LeaveWinWindow();
    }
    WaitForInput();
}

// The end of the range is left out, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Range(1, 9), testing::PrintToStringParamName());

} // namespace

} // namespace Game::CoreKernel::TintroveCore
