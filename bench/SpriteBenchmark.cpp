// One backdrop and 300 moving, overlapping sprites at 540 x 960, through the engine and with bare GL calls. The two
// take turns frame by frame, so that whatever else the machine is doing weighs on both alike.

#include "bench/FrameTimes.h"
#include "bench/SpriteField.h"
#include "engine/host/Host.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Entity.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace Bench {
namespace {

using namespace Engine;

// Keeps one scene in two forms, as engine entities and as bare quads. Both take their pictures and
// places from the same SpriteField, so drawing the same frame number both ways should give the
// same picture, which Difference checks. The host must be started, and its device asked for,
// before the field and the quads are made.
class SpriteScene {
public:
    SpriteScene() {
        _host.Start({});
        _host.Device();
        _bare.emplace(SpriteField::ScreenSize);
        _field.emplace();

        Entity& camera = Entity::Create("Camera");
        camera.SetPosition(SpriteField::ScreenSize / 2.f);
        // Half the height, 480, with the camera at the middle, (270, 480), makes a world unit one
        // pixel, so PlaceOf's coordinates serve both ways of drawing.
        camera.AddComponent<Camera>().SetOrthographicSize(SpriteField::ScreenSize.y / 2);
        Add(_field->Backdrop(), SpriteField::ScreenSize).Owner().SetPosition(SpriteField::ScreenSize / 2.f);
        for (int i = 0; i < SpriteField::Count; ++i) {
            _sprites.emplace_back(Add(_field->Picture(i), SpriteField::SpriteSize));
        }
    }

    void DrawWithEngine(int frame) {
        for (int i = 0; i < SpriteField::Count; ++i) {
            _sprites[i]->Owner().SetLocalPosition(SpriteField::PlaceOf(i, frame));
        }
        _host.GetRuntime().RunFrame();
        Rendering::Current().Draw(_host.Device(), true);
    }

    void DrawBare(int frame) { _field->DrawBare(*_bare, frame); }

    /// Between the two pictures last drawn: the mean difference of a channel, from 0 to 255.
    double Difference() {
        const std::vector<std::uint8_t> ours = _host.Capture().Bytes;
        const std::vector<std::uint8_t> bare = _bare->ReadPixels();
        const auto distance = [](int a, int b) { return std::abs(a - b); };
        // Starting from 0.0 keeps the division in floating point. Differences that sum to 3 over 5
        // bytes give 0.6; from a plain 0 they would give 0 and pass the check in Sprites.
        return std::inner_product(ours.begin(), ours.end(), bare.begin(), 0.0, std::plus(), distance) / ours.size();
    }

private:
    SpriteRenderer& Add(std::shared_ptr<Sprite> sprite, Vec2 size) {
        auto& renderer = Entity::Create("Sprite").AddComponent<SpriteRenderer>();
        renderer.SetSprite(std::move(sprite));
        renderer.SetSize(size);
        return renderer;
    }

    // Declared first, so that it is destroyed last, after the quads and sprites that were made
    // while it ran.
    Host _host{Platform{.Screen = {.Size = SpriteField::ScreenSize}}};
    std::optional<BareQuads> _bare;
    std::optional<SpriteField> _field;
    /// All but the backdrop.
    std::vector<Ref<SpriteRenderer>> _sprites;
};

void Sprites(benchmark::State& state) {
    SpriteScene scene;
    std::vector<double> engine;
    std::vector<double> bare;
    int frame = 0;
    // Both ways draw once untimed and the GL work is finished, so that first-use costs stay out of
    // the first samples.
    scene.DrawWithEngine(frame);
    scene.DrawBare(frame);
    glFinish();
    for ([[maybe_unused]] const auto iteration : state) {
        ++frame;
        engine.push_back(SecondsToDraw([&] { scene.DrawWithEngine(frame); }));
        bare.push_back(SecondsToDraw([&] { scene.DrawBare(frame); }));
        // The benchmark's own time is the engine's alone; the bare calls show only in the
        // counters.
        state.SetIterationTime(engine.back());
    }
    state.counters["engine_ms"] = Percentile(engine, 0.5) * 1000;
    state.counters["bare_ms"] = Percentile(bare, 0.5) * 1000;
    state.counters["ratio"] = Percentile(engine, 0.5) / Percentile(bare, 0.5);
    state.counters["draw_calls"] = Rendering::Current().Statistics().DrawCalls;
    // Compares the last frame, which both have drawn. A mean of up to half a step per channel is
    // let through.
    if (scene.Difference() > 0.5) {
        state.SkipWithError("The engine and the bare calls drew different pictures");
    }
}
BENCHMARK(Sprites)->Iterations(400)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Bench
