#pragma once

#include "app/Core.GameState/GameState.h"
#include "editor/Game.CoreKernel.EditorState/ILevelEditorLocal.h"
#include "interfaces/Core.Interface.GameState/GameStateContext.h"
#include "interfaces/Game.Interface.Gateway/StateParams.h"

namespace Game::LevelEditor {

/// It has parameters only on the way back from a test run.
class LevelEditorStateContext final : public GameStateContext<LevelEditorStateParams> {
public:
    using GameStateContext::GameStateContext;
};

class LevelEditorStateController final : public Object, public IGameStateController {
public:
    void Inject(Injector& in) override;

    Task<> Initialize() override;
    void Dispose() override {}

private:
    Ref<ILevelSource> _levelSource;
    Ref<ILevelEditorLocal> _levelEditorLocal;
};

/// The designers' tool. Each visit starts afresh: only a test run's level and the name of the last one carry over.
class LevelEditorState final : public GameState {
    ENGINE_TYPE(LevelEditorState, GameState)

private:
    std::vector<std::string> AudioConfigs() const override { return {}; }
    std::string Scene() const override { return "scenes/Level"; }
    std::string SceneContext() const override { return "templates/editor/SceneContext"; }
    std::string HUD() const override { return "templates/editor/LevelEditorHUD"; }
};

} // namespace Game::LevelEditor
