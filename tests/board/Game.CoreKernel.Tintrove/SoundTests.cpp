/*
 * Plays a small level for each event on the board and listens for the clips that should go with
 * it. Each case names its layers, its time limit, an action and the clips expected after it. Hears
 * advances the game itself, so the clips of a case are awaited one after another.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "tests/board/Game.CoreKernel.Tintrove/BoardTest.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

class SoundTest : public BoardTest {
protected:
    /// Runs frame by frame until that clip plays; the shortest last only a few frames.
    testing::AssertionResult Hears(std::string_view clip, double seconds = 3) {
        for (int left = RoundToInt(seconds / FrameSeconds); left > 0; --left) {
            // A frame runs before the first look, so a sound set off by the last input can start.
            Step();
            for (const auto& source : Scene::Current().FindComponents<AudioSource>()) {
                // A source may have no clip at all, so that is asked before its name.
                if (source->IsPlaying() && source->GetClip() && source->GetClip()->Name() == clip) {
                    return testing::AssertionSuccess();
                }
            }
        }
        return testing::AssertionFailure() << "no \"" << clip << "\" within " << seconds << " s";
    }
};

TEST_F(SoundTest, EachThingThatHappensOnTheBoardIsHeard) {
    const struct {
        const char* What;
        std::vector<Kit::LayerPicture> Layers;
        int Seconds;
        std::function<void()> Act;
        // Each time counts from the moment the clip before it was heard, not from the action: the
        // bomb's explosion has 8 seconds after the first tick.
        std::vector<std::pair<const char*, double>> Clips;
    } cases[] = {
        {"a block picked up and set down again",
         {{{"      ", " A...0", "      "}}},
         60,
         [&] {
             // A fifth of a cell is too little to reach another cell, so the block is set down
             // where it was. The pick has to be heard here, before the release, and so is not
             // among the clips.
             Pull('A', {0.2f, 0});
             EXPECT_TRUE(Hears("pick", 0.2));
             Release();
         },
         {{"drop", 0.5}}},
        {"a block taken out", {{{"      ", " A...0", "      "}}}, 60, [&] { Slide('A', {3, 0}); }, {{"exit", 1}}},
        {"a key that reaches a lock with chains left",
         {{{"      ", " A...0", " B...0", " C... ", "      "}, "A:key B:key C:lock"}},
         60,
         [&] { Slide('A', {3, 0}); },
         {{"lock-hit", 3}}},
        {"the last seconds of a bomb",
         {{{"      ", " A...0", " B... ", "      "}, "B:bomb7"}},
         60,
         [&] { Slide('A', {3, 0}); },
         {{"tick", 4}, {"explosion", 8}}},
        {"the last seconds of the clock",
         {{{"      ", " A...0", " B... ", "      "}}},
         12,
         [&] { Slide('B', {1, 0}); },
         {{"tick", 3}, {"time-up", 11}}},
        {"a booster that waits for its target",
         {{{"      ", " A...0", "      "}}},
         60,
         [&] { AskForBooster("Hammer"); },
         {{"booster-confirm", 1}}},
        {"a layer cleared",
         {{{"    ", " A.0", "    "}}, {{"    ", " A.0", "    "}}},
         60,
         [&] { Slide('A', {2, 0}); },
         {{"layer-switch", 2}, {"layer-clear", 3}}},
        {"a safe won",
         {{{"      ", " A...0", " ..$. ", "      "}}},
         60,
         [&] { Slide('A', {3, 0}); },
         {{"safe-open", 3}}},
    };
    for (const auto& [what, layers, seconds, act, clips] : cases) {
        SCOPED_TRACE(what);
        // The level is entered before the action, because the actions look up their blocks in the
        // current level.
        _player.Enter(layers, seconds);
        act();
        for (const auto& [clip, within] : clips) {
            // A clip that is missed does not stop the test, so the remaining clips and cases are
            // still tried.
            EXPECT_TRUE(Hears(clip, within));
        }
    }
}

} // namespace

} // namespace Game::CoreKernel::TintroveCore
