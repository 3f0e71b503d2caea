#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/tasks/FrameLoop.h"
#include "tests/kit/EngineTest.h"
#include "tests/kit/Loudness.h"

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
};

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

} // namespace
} // namespace Engine
