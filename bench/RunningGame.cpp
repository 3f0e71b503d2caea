/*
 * Hosts the real game for the benchmarks and drives it frame by frame on a manual clock. The
 * constructor starts the game and plays frames until the map is reached; after that, time moves
 * only when a caller asks for a frame. Waiting for a state and tapping are built on the same
 * Frame, so both also advance the game. The free functions search the current scene for an entity
 * and turn it into a point on the screen.
 */
#include "bench/RunningGame.h"

#include "app/Core.GameState/GameStateManager.h"
#include "engine/canvas/Selectable.h"
#include "engine/platform/RawInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "foundation/Core.Common/EventSystemContainer.h"
#include "interfaces/Core.Interface.GameState/GameStates.h"
#include "main/game/GameInstallers.h"
#include "tutorial/Game.Tutorial/TutorialManager.h"

#include <unistd.h>

namespace Bench {

using namespace Core;

namespace {

/// The nearest renderer above decides, since a canvas chooses its camera; without one, the layer does.
const Camera* CameraOf(const Entity& entity) {
    const std::vector<Ref<Camera>> cameras = Camera::All();
    // The order of the loops matters: the first camera that sees the nearest renderer wins over
    // any camera that sees only a renderer further up.
    for (const Ref<Renderer>& renderer : entity.GetComponentsInParents<Renderer>()) {
        for (const Ref<Camera>& camera : cameras) {
            if (renderer->IsSeenBy(*camera)) {
                return camera.Get();
            }
        }
    }
    const auto sees = [&](const Ref<Camera>& camera) { return camera->Sees(entity.Layer()); };
    const auto camera = std::ranges::find_if(cameras, sees);
    return camera == cameras.end() ? nullptr : camera->Get();
}

/// The shallowest active one. A copy of a template may carry a suffix: "BankWindow (1)".
Entity* FindActive(std::string_view name) {
    std::vector<std::shared_ptr<Entity>> queue = Scene::Current().Roots();
    // The queue grows while it is walked, which visits the roots first, then their children, and
    // so on. An index is used because the insert below may move the queue's storage.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Entity& entity = *queue[i];
        // Skipping here also leaves out the children, so nothing under an inactive or doomed
        // entity is found.
        if (!entity.IsActiveInHierarchy() || entity.IsDoomed()) {
            continue;
        }
        // With "BankWindow", this takes "BankWindow (1)" but not "BankWindowFrame".
        if (entity.Name() == name || entity.Name().starts_with(fmt::format("{} (", name))) {
            return &entity;
        }
        queue.insert(queue.end(), entity.Children().begin(), entity.Children().end());
    }
    return nullptr;
}

} // namespace

bool CanTapPlay(Runtime& runtime) {
    if (StateName(Service<IGameStateHolder>(runtime).CurrState()) != GameStates::Meta ||
        Service<GameStateManager>(runtime).IsChanging() || Require(EventSystemContainer::Instance()).Counter() > 0) {
        return false;
    }
    return std::ranges::any_of(Scene::Current().FindComponents<Selectable>(), [](const Ref<Selectable>& control) {
        return control->Owner().Name() == "PlayButton" && control->AcceptsInput();
    });
}

std::optional<Vec2> ScreenPointOf(std::string_view name) {
    const Entity* entity = FindActive(name);
    const Camera* camera = entity ? CameraOf(*entity) : nullptr;
    if (!camera) {
        return std::nullopt;
    }
    const RectTransform* rect = entity->FindRect();
    return camera->WorldToScreenPoint(rect ? Vec3(rect->WorldRect().Center(), 0) : entity->Position());
}

RunningGame::DataFolder::DataFolder()
    : Location(std::filesystem::temp_directory_path() / fmt::format("tintrove-bench-{}", getpid())) {}

// MakePlatform reads _data and _clock while _host is being initialised, so both must stay declared
// before _host.
RunningGame::RunningGame(std::shared_ptr<Engine::FileSystem> files) : _host(MakePlatform(std::move(files))) {
    Log::SetPrinting(false);
    _host.Start(Game::GameInstallers());
    Game::Tutorial::TutorialManager::SetEnabled(false);
    WaitForState(GameStates::Meta);
}

DrawStatistics RunningGame::Frame() {
    _clock->Advance(1.0 / 60);
    _host.GetRuntime().RunFrame();
    return Rendering::Current().Measure();
}

void RunningGame::DrawnFrame() {
    _clock->Advance(1.0 / 60);
    _host.GetRuntime().RunFrame();
    Rendering::Current().Draw(_host.Device(), true);
}

void RunningGame::Run(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Frame();
    }
}

void RunningGame::Jump(double seconds) {
    _clock->Advance(seconds);
    _host.GetRuntime().RunFrame();
}

void RunningGame::WaitForState(std::string_view state) {
    // Having the right current state is not enough: the change to it must also be over. The wait
    // gives up after 3001 frames, some 50 s of game time.
    for (int frame = 0; StateName(Get<IGameStateHolder>().CurrState()) != state || Get<GameStateManager>().IsChanging();
         ++frame) {
        if (frame > 3000) {
            throw TimeoutError("The game did not reach {}", state);
        }
        Frame();
    }
}

void RunningGame::Tap(std::string_view name) {
    // A tap waits until the event system's counter is back to zero and the target is active and
    // seen by a camera.
    for (int frame = 0; Require(EventSystemContainer::Instance()).Counter() > 0 || !ScreenPointOf(name); ++frame) {
        if (frame > 3000) {
            throw TimeoutError("{} cannot be tapped", name);
        }
        Frame();
    }
    // The loop has just found the point and no frame has run since, so it is still there to
    // dereference. The press and the release get a frame each, so that the game runs once with the
    // key down.
    RawInput::Current().ReportPointer(*ScreenPointOf(name));
    RawInput::Current().ReportKey(Key::PointerPrimary, true);
    Frame();
    RawInput::Current().ReportKey(Key::PointerPrimary, false);
    Frame();
}

Platform RunningGame::MakePlatform(std::shared_ptr<Engine::FileSystem> files) const {
    Platform platform;
    if (files) {
        platform.Files = std::move(files);
    }
    // The platform shares this clock, so advancing _clock moves the time the game sees.
    platform.Clock = _clock;
    platform.DataFolder = _data.Location;
    std::filesystem::create_directories(platform.PersistentDataFolder());
    return platform;
}

} // namespace Bench
