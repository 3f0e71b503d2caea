/*
 * Turns requests to go to the level, the editor or the map into calls on the state manager, each
 * with its transition and parameters. The two public ways into a level fill in a GameParams and
 * meet in one private overload. The level and the editor are found by name at run time, while the
 * map is named by type. An application restart also leads to the map, with null parameters.
 */
#include "app/Game/GameStateGateway.h"

#include "app/Core.Transitions/Transitions.h"
#include "app/Game/Meta/MetaState.h"
#include "foundation/Core.Common/ApplicationEventSignal.h"
#include "interfaces/Core.Interface.GameState/GameStates.h"

namespace Game {
namespace {

/// By the name under which its installer registers it, since not every build links every state.
const TypeInfo* StateNamed(std::string_view name) {
    const auto types = TypeRegistry::Current().Find(name, TypeRegistry::Access::Assets);
    // The callers are plain functions, not coroutines, so this error leaves EnterCore or
    // EnterEditor at the call itself, before there is a task that Forget could be called on.
    if (types.empty()) {
        throw StateError("This build has no {}.", name);
    }
    return types.front();
}

} // namespace

void GameStateGateway::Subscribe(Handlers& on) {
    on(ApplicationEventSignal::RESTART, &GameStateGateway::OnApplicationRestart);
}

// Names the level by number and leaves LevelID, LevelContent and RunFromEditor at their defaults.
// The overload below does the reverse: it gives the level as strings and leaves Level and Spend
// alone.
Task<> GameStateGateway::EnterCore(int levelID, std::string group, int spend, std::string source) {
    return EnterCore({.Level = levelID, .GroupID = std::move(group), .Source = std::move(source), .Spend = spend});
}

Task<> GameStateGateway::EnterCore(std::string levelID, std::string groupID, std::string levelPreview,
                                   std::string source) {
    return EnterCore({.LevelContent = std::move(levelPreview),
                      .RunFromEditor = true,
                      .GroupID = std::move(groupID),
                      .LevelID = std::move(levelID),
                      .Source = std::move(source)});
}

Task<> GameStateGateway::EnterCore(GameParams params) {
    return _stateManager->Enter(StateNamed(GameStates::Core), &TypeOf<CoreTransition>(),
                                std::make_shared<CoreStateParams>(std::move(params)), nullptr);
}

Task<> GameStateGateway::EnterEditor(std::string levelID, std::string groupID, std::string levelPreview) {
    // The parameters take the group before the level, the other way round from this method's own
    // arguments. Both are strings, so the compiler would not notice a swap.
    return _stateManager->Enter(StateNamed(GameStates::LevelEditor), &TypeOf<DefaultTransition>(),
                                std::make_shared<LevelEditorStateParams>(groupID, levelID, levelPreview), nullptr);
}

Task<> GameStateGateway::EnterMeta(std::shared_ptr<IGameStateParams> params) {
    return _stateManager->Enter<MetaState, DefaultTransition>(std::move(params));
}

} // namespace Game
