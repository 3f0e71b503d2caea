/*
 * Carries a state through its scene's life: SwitchScene loads the scene and its context, Enter
 * brings up audio, resources, controller and HUD, and Exit takes them down. Enter needs the
 * container in ContainerContext, so it has to follow SwitchScene. The HUD and audio managers and
 * the controller are optional, and their steps are skipped without them.
 */
#include "app/Core.GameState/GameState.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "foundation/Core.Common/Constants.h"
#include "foundation/Core.Common/ContainerContext.h"
#include "foundation/Core.Common/EventSystemContainer.h"
#include "interfaces/Core.Interface.GameState/IGameStateContainer.h"

namespace Core {
namespace {

Task<> LoadScene(std::string address, Scope scope) {
    const Scope step = StartChild(scope, "LoadScene");
    co_await Scene::LoadAsync(address);
}

// Reports only in debug mode, and only logs: the switch goes on.
void ReportLeakedContainer(const Object& state) {
    if (Constants::Debug() && ContainerContext::Instance().IsDirty()) {
        Log::Error("[GameState] {}: Scene container is NOT destroyed!", state.GetType().Name());
    }
}

} // namespace

void GameState::Inject(Injector& in) {
    in.Optional(_hudManager);
    in.Optional(_audioManager);
}

Task<> GameState::SwitchScene(Scope scope) {
    co_await LoadScene(Scene(), scope);
    // In the same frame, since the cameras come with it.
    const Scope step = StartChild(scope, "LoadSceneContext");
    Instantiate(SceneContext());
    ReportLeakedContainer(*this);
}

Task<> GameState::Enter(Scope scope) {
    const std::string& name = GetType().Name();
    Log::Info("[GameState] {}: Enter", name);
    // Looked up anew on each entry, since the controller belongs to the scene's container, which
    // Exit clears.
    _controller = Require(ContainerContext::Instance().GetContainer()).TryResolve<IGameStateController>();

    EventSystemContainer::ResetBlockers(name);
    // Lives until Enter ends, by success or by exception, so input stays blocked across all the
    // awaits below.
    const InputBlocker blocker(name);
    {
        const Scope step = StartChild(scope, "LoadResources");
        co_await WhenAll({LoadAudio(step), LoadResources(step)});
    }
    // The step is opened before the condition is tested, so it spans the test even when there is
    // no controller.
    if (const Scope step = StartChild(scope, "Initialize"); _controller) {
        co_await _controller->Initialize();
        co_await NextFrame();
    }
    if (const Scope step = StartChild(scope, "ShowHUD"); _hudManager) {
        co_await _hudManager->CreateHUD(HUD());
        co_await _hudManager->Show();
    }
    // Only now, so that what both states use is not loaded again.
    Assets::ReleaseUnused();
}

Task<> GameState::LoadAudio(Scope scope) {
    if (const Scope step = StartChild(scope, "LoadAudio"); _audioManager) {
        co_await _audioManager->LoadConfigs(AudioConfigs());
        // The old music plays on while the configs load, and stops before the assets are loaded.
        _audioManager->StopMusic();
        co_await _audioManager->LoadAssets();
        _audioManager->PlayMusic();
    }
}

Task<> GameState::Exit(Scope scope) {
    Log::Info("[GameState] {}: Exit", GetType().Name());
    if (const Scope step = StartChild(scope, "HideHUD"); _hudManager) {
        co_await _hudManager->Hide();
        _hudManager->RemoveHUD();
    }
    // The member is emptied before the controller is disposed of, so a second Exit finds nothing
    // to dispose. Lock gives null when there was no controller.
    if (const auto controller = std::exchange(_controller, nullptr).Lock()) {
        controller->Dispose();
    }
    UnloadResources();

    if (Container* container = ContainerContext::Instance().GetContainer()) {
        // Has to come before Clear, as the containers to stop are resolved from the one that Clear
        // drops.
        std::ranges::for_each(container->ResolveAll<IGameStateContainer>(), &IGameStateContainer::Stop);
    }
    ContainerContext::Instance().Clear();
    Tween::KillAll();
}

// Loads no scene context, unlike GameState.
Task<> EmptyState::SwitchScene(Scope scope) {
    co_await LoadScene(std::string(GameState::COMMON_SCENE), scope);
    ReportLeakedContainer(*this);
}

} // namespace Core
