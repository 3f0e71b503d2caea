#pragma once

#include "foundation/Core.Common/Common.h"
#include "interfaces/Core.Interface.GameState/IGameStateHolder.h"

namespace Game::LevelEditor {

/// The services of the editor's scene that know nothing of the puzzle.
class LevelEditorInstaller final : public Installer {
    ENGINE_TYPE(LevelEditorInstaller, Installer)

    void Inject(Injector& in) override { in(_holder); }
    void Install(Container& container) override;

private:
    Ref<IGameStateHolder> _holder;
};

/// Makes the editor's state known, and puts its button on the cheat panel.
class LevelEditorProjectInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Game::LevelEditor
