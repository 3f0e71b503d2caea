#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildPaths.h"
#include "engine/tasks/FrameLoop.h"
#include "tests/kit/EngineTest.h"
#include "tests/kit/Loudness.h"
#include "tests/kit/TemporaryFolder.h"

#include <ogg/ogg.h>
#include <sndfile.h>

#include <fstream>

namespace Engine {
namespace {

class MixerTest : public Kit::EngineTest {
protected:
    static AudioSource& Play(std::string_view clip) {
        auto& source = Entity::Create("Source").AddComponent<AudioSource>();
        source.SetClip(Assets::Load<AudioClip>(clip));
        source.Play();
        return source;
    }

    /// The root mean square of what `device` mixed since it was last asked.
    static double Loudness(SoundDevice& device) {
        const std::vector<float> mix = device.TakeMix();
        return mix.empty()
                   ? 0
                   : std::sqrt(std::inner_product(mix.begin(), mix.end(), mix.begin(), 0.0) / double(mix.size()));
    }
};

TEST_F(MixerTest, AClipIsReadAgainOnceItsFileHasChanged) {
    const auto shipped = [](std::string_view address) {
        std::ifstream in(Path(BuildPaths::GeneratedAssets) / fmt::format("{}.ogg", address), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const auto length = [](std::string_view address) {
        const float seconds = Assets::Load<AudioClip>(address)->Length();
        Assets::ReleaseUnused();
        return seconds;
    };
    WriteAsset("audio/probe.ogg", shipped("audio/board/win"));
    EXPECT_EQ(length("audio/probe"), length("audio/board/win"));
    EXPECT_EQ(length("audio/probe"), length("audio/board/win")) << "loaded again";
    WriteAsset("audio/probe.ogg", shipped("audio/music/level"));
    EXPECT_EQ(length("audio/probe"), length("audio/music/level"));
    WriteAsset("audio/probe.ogg", "no sound");
    EXPECT_THROW(length("audio/probe"), AssetError);
}

/// The same pages with every granule position of the sound moved on by `frames`, as in a stream cut out of a longer
/// one; and the last page's, if `lastAt` is given, put there.
std::string Shifted(const std::string& bytes, ogg_int64_t frames, std::optional<ogg_int64_t> lastAt = std::nullopt) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, long(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), buffer);
    ogg_sync_wrote(&sync, long(bytes.size()));
    std::vector<std::pair<std::string, std::string>> pages;
    std::size_t last = 0;
    ogg_page page;
    for (int index = 0; ogg_sync_pageout(&sync, &page) == 1; ++index) {
        if (const ogg_int64_t granule = ogg_page_granulepos(&page); granule >= 0 && index >= 2) {
            for (int byte = 0; byte < 8; ++byte) {
                page.header[6 + byte] = static_cast<unsigned char>((granule + frames) >> (8 * byte));
            }
            ogg_page_checksum_set(&page);
            last = pages.size();
        }
        pages.emplace_back(std::string(reinterpret_cast<const char*>(page.header), std::size_t(page.header_len)),
                           std::string(reinterpret_cast<const char*>(page.body), std::size_t(page.body_len)));
    }
    ogg_sync_clear(&sync);
    if (lastAt) {
        auto& [header, body] = pages.at(last);
        ogg_page moved{reinterpret_cast<unsigned char*>(header.data()), long(header.size()),
                       reinterpret_cast<unsigned char*>(body.data()), long(body.size())};
        for (int byte = 0; byte < 8; ++byte) {
            moved.header[6 + byte] = static_cast<unsigned char>(*lastAt >> (8 * byte));
        }
        ogg_page_checksum_set(&moved);
    }
    std::string shifted;
    for (const auto& [header, body] : pages) {
        shifted += header + body;
    }
    return shifted;
}

TEST(AudioClips, KnowTheirLengthAsTheSoundLibraryDoes) {
    // Within a run a clip's head is kept by file, so each variant has a file of its own.
    const Kit::TemporaryFolder folder;
    std::vector<Path> files;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(Path(BuildPaths::GeneratedAssets) / "audio")) {
        if (entry.path().extension() == ".ogg") {
            files.push_back(entry.path());
        }
    }
    ASSERT_GT(files.size(), 10U);
    for (const std::string name : {"board/key", "board/lock-hit", "music/level"}) {
        std::ifstream in(Path(BuildPaths::GeneratedAssets) / "audio" / (name + ".ogg"), std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        const std::string flat = Replace(name, "/", "-");
        files.push_back(folder.Write(flat + "-shifted.ogg", Shifted(bytes, 10000)));
        // Its last page says that the sound ends before it begins.
        files.push_back(folder.Write(flat + "-ends-before-it-begins.ogg", Shifted(bytes, 10000, 5000)));
        // The sound library leaks what it set up when it refuses a clip of one page that was cut short.
        if (name != "board/lock-hit") {
            files.push_back(folder.Write(flat + "-cut.ogg", bytes.substr(0, bytes.size() * 2 / 3)));
        }
    }
    for (const Path& file : files) {
        SCOPED_TRACE(file.string());
        SF_INFO expected{};
        SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &expected);
        if (!sound) {
            EXPECT_THROW(AudioClip{file}, FormatError);
            continue;
        }
        sf_close(sound);
        try {
            const AudioClip clip(file);
            EXPECT_EQ(clip.Frames(), expected.frames);
            EXPECT_EQ(clip.SampleRate(), expected.samplerate);
            EXPECT_EQ(clip.Channels(), expected.channels);
        } catch (const FormatError&) {
            EXPECT_GT(expected.frames, 3600 * expected.samplerate) << "refused only when the library finds no end";
        }
    }
}

TEST_F(MixerTest, SourcesAdvanceInRealTimeWhetherOrNotTheyAreHeard) {
    Time::SetScale(0);
    for (const AudioOutput output : {AudioOutput::Silent, AudioOutput::Loopback}) {
        Mixer::Open(output);
        std::vector<Ref<AudioSource>> sources;
        for (int i = 0; i < Mixer::VoiceCount + 2; ++i) {
            sources.emplace_back(Play("audio/board/win"));
        }
        const float length = sources[0]->GetClip()->Length();
        sources[0]->SetMute(true);
        sources[1]->SetLoop(true);
        sources[2]->SetPitch(2);
        RunFor(length * 0.75);
        EXPECT_NEAR(sources[0]->Position(), length * 0.75, 0.03);
        EXPECT_NEAR(sources.back()->Position(), length * 0.75, 0.03);
        EXPECT_FALSE(sources[2]->IsPlaying());
        RunFor(length * 0.5);
        EXPECT_EQ(std::ranges::count_if(sources, [](const auto& source) { return source->IsPlaying(); }), 1);
        EXPECT_NEAR(sources[1]->Position(), length * 0.25, 0.05);
    }
}

TEST_F(MixerTest, AClipOutlivesItsHandleAndWaitsOutAPause) {
    Mixer::Open(AudioOutput::Loopback);
    AudioSource& source = Play("audio/board/win");
    source.SetClip(nullptr);
    Assets::ReleaseUnused();
    EXPECT_GT(Kit::Loudness(*this, 0.3), 0.005);

    Application::Current().ReportPaused(true);
    EXPECT_EQ(Kit::Loudness(*this, 5), 0);
    Application::Current().ReportPaused(false);
    EXPECT_GT(Kit::Loudness(*this, 0.2), 0.005);
    EXPECT_NEAR(source.Position(), 0.5, 0.03);

    source.Owner().Destroy();
    RunFor(0.1);
    EXPECT_LT(Kit::Loudness(*this, 0.2), 1e-4);
}

TEST_F(MixerTest, AClipTooLongToHoldIsDecodedAsItPlaysAndLoopsOnWithoutAGap) {
    Time::SetScale(0);
    Mixer::Open(AudioOutput::Loopback);
    AudioSource& music = Play("audio/music/level");
    music.SetLoop(true);
    const float length = music.GetClip()->Length();
    ASSERT_GT(length, SoundDevice::LongestHeldSeconds);
    const double whole = double(music.GetClip()->Frames()) * 2 * sizeof(std::int16_t);

    RunFor(1);
    EXPECT_GT(Kit::Loudness(*this, 0.5), 0.005);
    EXPECT_LT(double(Mixer::Current().HeldBytes()), whole / 20);
    EXPECT_NEAR(music.Position(), 1.5, 0.03);

    // Held up for longer than it keeps queued, it goes on from where it stopped.
    Jump(3);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_GT(Kit::Loudness(*this, 0.5), 0.005);
    const float resumed = music.Position();
    EXPECT_GT(resumed, 2.5);
    EXPECT_LT(resumed, 5);

    // Over the end, and round again at twice the speed, with no silence where one piece meets the next.
    RunFor(length - resumed - 0.5);
    music.SetPitch(2);
    Mixer::Current().TakeMix();
    RunFor(1);
    const std::vector<float> mix = Mixer::Current().TakeMix();
    std::size_t silence = 0, longestSilence = 0;
    for (std::size_t frame = 0; frame + 1 < mix.size(); frame += 2) {
        silence = std::abs(mix[frame]) + std::abs(mix[frame + 1]) < 1e-6f ? silence + 1 : 0;
        longestSilence = std::max(longestSilence, silence);
    }
    EXPECT_GT(mix.size(), 80'000);
    EXPECT_LT(longestSilence, 40);
    EXPECT_NEAR(music.Position(), 1.5, 0.05);
    EXPECT_LT(double(Mixer::Current().HeldBytes()), whole / 20);

    music.SetLoop(false);
    music.SetPitch(1);
    RunFor(length);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_LT(Kit::Loudness(*this, 0.2), 1e-4);
}

TEST_F(MixerTest, AStreamedClipTakesUpWhereItsPlaybackHasGot) {
    Time::SetScale(0);
    Mixer::Open(AudioOutput::Loopback);
    AudioSource& music = Play("audio/music/map");
    const double whole = double(music.GetClip()->Frames()) * music.GetClip()->Channels() * sizeof(std::int16_t);
    music.SetMute(true);
    RunFor(10);
    music.SetMute(false);
    EXPECT_GT(Kit::Loudness(*this, 0.5), 0.005);
    EXPECT_NEAR(music.Position(), 10.5, 0.03);
    // Decoded as it plays from there, not held whole.
    EXPECT_LT(double(Mixer::Current().HeldBytes()), whole / 20);

    Application::Current().ReportPaused(true);
    RunFor(2);
    Application::Current().ReportPaused(false);
    EXPECT_GT(Kit::Loudness(*this, 0.5), 0.005);
    EXPECT_NEAR(music.Position(), 11, 0.03);
    EXPECT_LT(double(Mixer::Current().HeldBytes()), whole / 20);
}

// A streamed clip decodes up to its very end, with every piece of its queue taken, and is then held up for longer than
// its queue lasts: it stops where the queue ran out. A looping clip reports its start, from which it goes round again;
// another reports its end, and has ended. A voice that takes either up from the place reported, or from one that a
// float rounds just past it, does the same: a clip that has ended does not start again, whether streamed or held whole.
TEST_F(MixerTest, AClipTakenUpAtItsEndGoesRoundIfItLoopsAndElseStaysEnded) {
    const std::unique_ptr<SoundDevice> device = SoundDevice::Open(AudioOutput::Loopback);
    ASSERT_TRUE(device);
    const std::shared_ptr<AudioClip> streamed = Assets::Load<AudioClip>("audio/music/map");
    const std::shared_ptr<AudioClip> held = Assets::Load<AudioClip>("audio/board/win");
    ASSERT_GT(streamed->Length(), SoundDevice::LongestHeldSeconds);
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "played once");
        Playback playback{.Clip = streamed, .Settings = {.Loop = loop}};
        const std::int64_t queued = std::int64_t(device->Play(playback)->HeldBytes()) /
                                    (streamed->Channels() * std::int64_t(sizeof(std::int16_t)));
        // A frame or two past where a full queue would end at the clip's end, so that its last piece ends there.
        playback.Position = float((double(streamed->Frames() - queued) + 1.5) / streamed->SampleRate());
        std::unique_ptr<Voice> voice = device->Play(playback);
        device->Advance(3);
        EXPECT_GT(Loudness(*device), 0.005);
        const float end = float(double(streamed->Frames()) / streamed->SampleRate());
        EXPECT_EQ(voice->Position(), loop ? 0 : end);
        voice->Apply(playback.Settings);
        EXPECT_EQ(voice->IsPlaying(), loop);

        for (const std::shared_ptr<AudioClip>& clip : {streamed, held}) {
            for (const bool pastIt : {false, true}) {
                SCOPED_TRACE(fmt::format("{}, taken up {} its end", clip == streamed ? "streamed" : "held whole",
                                         pastIt ? "a float past" : "at"));
                const float length = float(double(clip->Frames()) / clip->SampleRate());
                playback.Clip = clip;
                playback.Position = pastIt ? std::nextafter(length, 2 * length) : length;
                voice = device->Play(playback);
                device->Advance(0.5);
                voice->Apply(playback.Settings);
                device->Advance(0.5);
                if (loop) {
                    EXPECT_GT(Loudness(*device), 0.005);
                    EXPECT_NEAR(voice->Position(), std::fmod(1.0, length), 0.05);
                } else {
                    EXPECT_LT(Loudness(*device), 1e-4);
                    EXPECT_FALSE(voice->IsPlaying());
                }
            }
        }
    }
}

} // namespace
} // namespace Engine
