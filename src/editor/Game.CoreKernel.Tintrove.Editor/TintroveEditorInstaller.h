#pragma once

#include "editor/Game.CoreKernel.Tintrove.Editor/EditorStateSettings.h"

namespace Game::LevelEditor {

/// The services of the editor's scene that know the puzzle, and the store that its settings choose.
class TintroveEditorInstaller final : public Installer {
    ENGINE_TYPE(TintroveEditorInstaller, Installer)

    void Describe(Fields& field) override { field("_editorStateSettings", _settings); }
    void Install(Container& container) override;

private:
    std::shared_ptr<EditorStateSettings> _settings;
};

/// Registers what the editor's templates and settings name.
class TintroveEditorTypesInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
};

} // namespace Game::LevelEditor
