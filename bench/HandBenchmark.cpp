// A hand that points at Play on a new player's map: the main thread's work for a frame while it stands there, and while
// Play steps a pixel aside and back each frame, so that the hand is placed anew every frame.

#include "bench/SceneFrames.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Scene.h"
#include "fx/Core.Lerp/AnimationTarget.h"
#include "tutorial/Game.Advisor/AdvisorController.h"
#include "tutorial/Game.Advisor/HandAdvisorModels.h"

#include <benchmark/benchmark.h>

namespace Bench {
namespace {

using namespace Game;

Entity* PointAtPlay(RunningGame& game) {
    game.Run(120);
    Entity* play = nullptr;
    for (const auto& button : Scene::Current().FindComponents<Button>()) {
        if (button->Owner().Name() == "PlayButton" && button->Owner().IsActiveInHierarchy()) {
            play = &button->Owner();
        }
    }
    if (play) {
        game.Get<Advisor::AdvisorController>().Show<Advisor::TapHandAdvisorModel>(
            std::make_shared<Core::Lerping::AnimationTargetTransform>(Ref<Entity>(*play), true), UI::UILayer::Overlay,
            false, 0.0f, 1.0f);
        game.Run(120);
    }
    return ScreenPointOf("TapHand") ? play : nullptr;
}

void HandStill(benchmark::State& state) {
    RunningGame game;
    if (!PointAtPlay(game)) {
        state.SkipWithError("No hand came");
    }
    MeasureFrames(state, game, [](int) {});
}
BENCHMARK(HandStill)->Iterations(600)->Unit(benchmark::kMicrosecond);

void HandPlacedEachFrame(benchmark::State& state) {
    RunningGame game;
    Entity* play = PointAtPlay(game);
    if (!play) {
        state.SkipWithError("No hand came");
        return;
    }
    const Canvas& canvas = *play->GetComponentInParents<Canvas>();
    const Vec2 by = Vec2(canvas.ScreenToWorld(Vec2(1, 0)) - canvas.ScreenToWorld(Vec2(0)));
    const Vec2 at = Vec2(play->Position());
    MeasureFrames(state, game, [&](int frame) { play->SetPosition(frame % 2 ? at : at + by); });
}
BENCHMARK(HandPlacedEachFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Bench
