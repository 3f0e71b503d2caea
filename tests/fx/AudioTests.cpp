/*
 * Plays generated and real clips through the audio manager and judges the result by the loudness
 * of the mix and by which sources are playing. The fixture writes its own assets before they are
 * loaded, and EnterState takes the manager through a change of game state. Timing matters
 * throughout: the generated clip lasts one second, and measurements are placed inside or after the
 * fades of the settings used.
 */
#include "engine/scene/Scene.h"
#include "fx/Core.Audio/AudioConfig.h"
#include "tests/fx/FeedbackTest.h"

namespace Core::Audio {
namespace {

constexpr double Silence = 1e-4;

class AudioTest : public FeedbackTest {
protected:
    // Tone loops at half volume and fades for a second each way. Tail does not loop and only fades
    // out, over half a second. Pack is a configuration whose single piece of music is Tone.
    AudioTest() {
        WriteAsset("audio/tone.ogg", Tone());
        WriteAsset("settings/Tone.json",
                   R"({"__type": "AudioAsset", "_audioClip": "audio/tone", "_loop": true, "_volume": 0.5,
                                             "_fadeIn": {"_duration": 1}, "_fadeOut": {"_duration": 1, "_type": "CustomCurve"}})");
        WriteAsset("settings/Tail.json",
                   R"({"__type": "AudioAsset", "_audioClip": "audio/tone", "_fadeOut": {"_duration": 0.5}})");
        WriteAsset("settings/Pack.json", R"({"__type": "AudioConfig", "_musics": ["settings/Tone"]})");
    }

    void SetUp() override {
        FeedbackTest::SetUp();
        Load();
    }

    /// One second of a square wave at half of full scale, as a Sun audio file: the decoder goes by content.
    static std::string Tone() {
        // The length is given because the header contains zero bytes, at which a plain literal
        // would be cut off.
        std::string file(".snd\0\0\0\x18\xff\xff\xff\xff\0\0\0\x02\0\0\xac\x44\0\0\0\x01", 24);
        for (int i = 0; i < Mixer::SampleRate; ++i) {
            // One period is 100 samples, half of them high and half low; 64 of 128 is the half of
            // full scale.
            file += i % 100 < 50 ? char(64) : char(-64);
        }
        return file;
    }

    AudioManager& Manager() { return Get<AudioManager>(); }

    // The order matters: the new configuration is in place before StopMusic runs, and its assets
    // have arrived before PlayMusic needs them.
    void EnterState(std::string config) {
        Manager().Stop();
        Await(Manager().LoadConfigs({std::move(config)}));
        Manager().StopMusic();
        Await(Manager().LoadAssets());
        Manager().PlayMusic();
    }

    // Gives one name per playing source, so overlapping plays of a clip show up as repeats. Music
    // that is still fading out counts as well.
    static std::vector<std::string> Playing() {
        std::vector<std::string> clips;
        for (const auto& source : Scene::Current().FindComponents<AudioSource>()) {
            if (source->IsPlaying()) {
                clips.push_back(source->GetClip()->Name());
            }
        }
        return clips;
    }
};

TEST_F(AudioTest, FadesAndMutesAreHeardInTheMix) {
    const AudioReference tone("settings/Tone");
    Manager().PlayMusic(tone);
    const double beginning = Loudness(0.2);
    RunFor(0.25);
    // This window runs from about 0.45 to 0.55 s, the middle of the one-second fade-in, hence half
    // the loudness.
    const double halfway = Loudness(0.1);
    RunFor(0.6);
    const double full = Loudness(0.2);
    EXPECT_GT(full, 0.1);
    EXPECT_LT(beginning, full * 0.1);
    EXPECT_NEAR(halfway / full, 0.5, 0.07);

    // Flips one switch and lets 0.1 s pass before listening, so that the change itself is not
    // measured.
    const auto after = [&](void (AudioManager::*set)(bool), bool value) {
        (Manager().*set)(value);
        RunFor(0.1);
        return Loudness(0.1);
    };
    EXPECT_NEAR(after(&AudioManager::SetSound, false), full, 0.01);
    EXPECT_LT(after(&AudioManager::SetMute, true), Silence);
    EXPECT_NEAR(after(&AudioManager::SetMute, false), full, 0.01);
    EXPECT_LT(after(&AudioManager::SetMusic, false), Silence);
    // Near full loudness so soon after the switch means that the music resumes without repeating
    // its one-second fade-in.
    EXPECT_NEAR(after(&AudioManager::SetMusic, true), full, 0.01);

    Manager().StopMusic(tone);
    RunFor(0.7);
    // Heard from 0.7 to 0.8 s of a one-second fade-out, so about a quarter remains. Another 0.3 s
    // takes it past the end, where the source must have stopped.
    EXPECT_NEAR(Loudness(0.1) / full, 0.25, 0.05);
    RunFor(0.3);
    EXPECT_THAT(Playing(), testing::IsEmpty());
}

TEST_F(AudioTest, TheSwitchesOutlastARestart) {
    Manager().SetSound(false);
    Restart();
    Load();
    EXPECT_TRUE(Manager().Music());
    Manager().PlaySound(AudioReference("audio/tone"));
    EXPECT_LT(Loudness(0.3), Silence);
    // No new sound is started here: the one played while switched off has kept running silently,
    // and the rest of its clip becomes audible.
    Manager().SetSound(true);
    EXPECT_GT(Loudness(0.3), 0.1);
}

TEST_F(AudioTest, ASoundIsNotRestartedEarlyInItsClip) {
    const AudioReference tone("audio/tone");
    // The pauses add up. After 0.2 s the clip is still too young to be played again, at 0.32 s a
    // second source starts, and 0.1 s later that newer start blocks again. Both calls in each
    // round come in the same frame and count as one.
    for (const auto& [pause, count] : {std::pair(0.0, 1u), {0.2, 1u}, {0.12, 2u}, {0.1, 2u}}) {
        RunFor(pause);
        Manager().PlaySound(tone);
        Manager().PlaySound(tone);
        Step();
        EXPECT_EQ(Playing().size(), count) << pause;
    }
    Manager().StopSound(tone);
    EXPECT_THAT(Playing(), testing::IsEmpty());
    Step();
    // Less than 0.2 s has passed since the last start, yet the sound plays: StopSound also lifts
    // the block. The empty reference after it plays nothing.
    Manager().PlaySound(tone);
    Manager().PlaySound({});
    EXPECT_EQ(Playing().size(), 1u);
    EXPECT_EQ(Scene::Current().FindComponents<AudioSource>().size(), 3u);
}

TEST_F(AudioTest, AFadeOutCoversTheEndOfTheClipAndACancellationCutsItShort) {
    const AudioReference tail("settings/Tail");
    Manager().PlaySound(tail);
    const double full = Loudness(0.45);
    RunFor(0.4);
    // The half-second fade begins at 0.5 s of the one-second clip, so between 0.85 and 0.95 s
    // about a fifth of the volume is left.
    EXPECT_LT(Loudness(0.1), full * 0.3);
    RunFor(0.3);

    const CancellationSource source;
    Manager().PlaySound(tail, source.Token());
    RunFor(0.1);
    source.Cancel();
    // One frame after cancelling, the source is already silent; the half-second fade is not played
    // out.
    Step();
    EXPECT_THAT(Playing(), testing::IsEmpty());
}

TEST_F(AudioTest, EachStateHasItsMusicAndReleasesWhatOnlyTheLastNeeded) {
    EnterState("settings/core/AudioConfig");
    // Held weakly, so that the test itself does not keep the sounds alive and can see whether
    // ReleaseUnused drops them.
    const std::weak_ptr<Asset> boardSound = Assets::LoadAny("audio/board/exit");
    const std::weak_ptr<Asset> sharedSound = Assets::LoadAny("audio/ui/click");
    RunFor(1);
    EXPECT_GT(Loudness(1), 0.005);

    EnterState("settings/meta/AudioConfig");
    RunFor(0.5);
    EXPECT_THAT(Playing(), testing::ElementsAre("map"));
    Assets::ReleaseUnused();
    EXPECT_TRUE(boardSound.expired());
    EXPECT_FALSE(sharedSound.expired());

    EnterState("settings/meta/AudioConfig");
    // Checked with no time in between: entering the same state again must not lay a second "map"
    // over one that is fading out.
    EXPECT_THAT(Playing(), testing::ElementsAre("map"));
    EnterState("settings/core/AudioConfig");
    RunFor(0.5);
    EXPECT_THAT(Playing(), testing::ElementsAre("level"));
    EXPECT_THROW(Await(Manager().LoadConfigs({"settings/Missing"})), AssetError);
}

TEST_F(AudioTest, MusicThatHasStoppedFreesItsSourceForTheNextState) {
    const auto sources = [] { return Scene::Current().FindComponents<AudioSource>().size(); };
    std::vector<std::size_t> counts;
    for (int trip = 0; trip < 4; ++trip) {
        for (const std::string state : {"core", "meta"}) {
            EnterState(fmt::format("settings/{}/AudioConfig", state));
            // Longer than the fades, so the old music has ended and its source is free before the
            // next state asks for one.
            RunFor(1.1);
            Assets::ReleaseUnused();
        }
        counts.push_back(sources());
    }
    // The first round trip may create sources, but later ones must manage with the same number;
    // otherwise each change of state would leave one behind.
    EXPECT_THAT(counts, testing::Each(counts.front()));
    EXPECT_THAT(Playing(), testing::ElementsAre("map"));
}

TEST_F(AudioTest, APackThatIsRegisteredAgainStaysAcrossStates) {
    const auto pack = Assets::Load<AudioConfig>("settings/Pack");
    Await(Manager().Register("pack", pack));
    // Taking the pack out and registering it at once must leave it fully registered, with nothing
    // of the removal taking effect later.
    Manager().Unregister("pack");
    Await(Manager().Register("pack", pack));
    EnterState("settings/meta/AudioConfig");
    EXPECT_THAT(Playing(), testing::UnorderedElementsAre("map", "tone"));

    Manager().Unregister("pack");
    EnterState("settings/meta/AudioConfig");
    // Tone needs a second to fade out, and until then it would still be listed as playing.
    RunFor(1.1);
    EXPECT_THAT(Playing(), testing::ElementsAre("map"));
}

} // namespace
} // namespace Core::Audio
