// One backdrop and 300 moving, overlapping sprites at 540 x 960, through the engine and with bare GL calls. The two
// take turns frame by frame, so that whatever else the machine is doing weighs on both alike.

#include "bench/BareQuads.h"
#include "engine/assets/Assets.h"
#include "engine/host/Host.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Entity.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace Bench {
namespace {

using namespace Engine;

constexpr int SpriteCount = 300;
const Vec2 ScreenSize(540, 960);
/// Large enough that the engine samples the same texels as the bare calls, and no smaller copy.
const Vec2 SpriteSize(120);

class SpriteScene {
public:
    SpriteScene() {
        _host.Start({});
        _host.Device();
        _bare.emplace(ScreenSize);

        Entity& camera = Entity::Create("Camera");
        camera.SetPosition(ScreenSize / 2.f);
        camera.AddComponent<Camera>().SetOrthographicSize(ScreenSize.y / 2);
        Add("art/backdrop/pattern", ScreenSize).Owner().SetPosition(ScreenSize / 2.f);
        const std::vector<std::string> icons = Assets::List("art/icons");
        for (int i = 0; i < SpriteCount; ++i) {
            Add(icons[i % icons.size()], SpriteSize);
        }
    }

    void DrawWithEngine(int frame) {
        for (int i = 1; i <= SpriteCount; ++i) {
            _sprites[i]->Owner().SetLocalPosition(PlaceOf(i, frame));
        }
        _host.GetRuntime().RunFrame();
        Rendering::Current().Draw(_host.Device(), true);
    }

    void DrawBare(int frame) {
        _bare->Begin();
        _bare->Add(*_sprites[0]->GetSprite(), Rect::FromCorners({}, ScreenSize));
        for (int i = 1; i <= SpriteCount; ++i) {
            _bare->Add(*_sprites[i]->GetSprite(), Rect::FromCenter(PlaceOf(i, frame), SpriteSize));
        }
        _bare->End();
    }

    /// Between the two pictures last drawn: the mean difference of a channel, from 0 to 255.
    double Difference() {
        const std::vector<std::uint8_t> ours = _host.Capture().Bytes;
        const std::vector<std::uint8_t> bare = _bare->ReadPixels();
        const auto distance = [](int a, int b) { return std::abs(a - b); };
        return std::inner_product(ours.begin(), ours.end(), bare.begin(), 0.0, std::plus(), distance) / ours.size();
    }

private:
    static Vec2 PlaceOf(int sprite, int frame) {
        const Vec2 phase = Vec2(1.7f, 2.3f) * float(sprite) + Vec2(0.021f, 0.013f) * float(frame);
        return ScreenSize / 2.f + (ScreenSize - SpriteSize) / 2.f * glm::sin(phase);
    }

    SpriteRenderer& Add(const std::string& address, Vec2 size) {
        auto& renderer = Entity::Create("Sprite").AddComponent<SpriteRenderer>();
        renderer.SetSprite(Assets::Load<Sprite>(address));
        renderer.SetSize(size);
        _sprites.emplace_back(renderer);
        return renderer;
    }

    Host _host{Platform{.Screen = {.Size = ScreenSize}}};
    std::optional<BareQuads> _bare;
    /// The backdrop comes first.
    std::vector<Ref<SpriteRenderer>> _sprites;
};

double SecondsToDraw(const std::function<void()>& draw) {
    const Stopwatch stopwatch;
    draw();
    glFinish();
    return stopwatch.ElapsedSeconds();
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void Sprites(benchmark::State& state) {
    SpriteScene scene;
    std::vector<double> engine;
    std::vector<double> bare;
    int frame = 0;
    scene.DrawWithEngine(frame);
    scene.DrawBare(frame);
    glFinish();
    for ([[maybe_unused]] const auto iteration : state) {
        ++frame;
        engine.push_back(SecondsToDraw([&] { scene.DrawWithEngine(frame); }));
        bare.push_back(SecondsToDraw([&] { scene.DrawBare(frame); }));
        state.SetIterationTime(engine.back());
    }
    state.counters["engine_ms"] = Median(engine) * 1000;
    state.counters["bare_ms"] = Median(bare) * 1000;
    state.counters["ratio"] = Median(engine) / Median(bare);
    state.counters["draw_calls"] = Rendering::Current().Statistics().DrawCalls;
    if (scene.Difference() > 0.5) {
        state.SkipWithError("The engine and the bare calls drew different pictures");
    }
}
BENCHMARK(Sprites)->Iterations(400)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Bench
