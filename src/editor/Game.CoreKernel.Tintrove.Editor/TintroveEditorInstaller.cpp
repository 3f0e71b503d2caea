/*
 * Binds the editor's services into the container, picks one level store from the settings, and
 * registers the types that templates and settings refer to.
 */
#include "editor/Game.CoreKernel.Tintrove.Editor/TintroveEditorInstaller.h"

#include "editor/Game.CoreKernel.LevelToolkit.Files/LevelFilesServer.h"
#include "editor/Game.CoreKernel.LevelToolkit.Firebase/LevelFirebaseServer.h"
#include "editor/Game.CoreKernel.Tintrove.Editor/TintroveLevelEditorHUD.h"

namespace Game::LevelEditor {

void TintroveEditorInstaller::Install(Container& container) {
    container.BindInstance(_settings);
    container.Bind<LevelModelEditor>().Eager();
    container.Bind<LevelEditorManager>().Eager();
    container.Bind<EditorInputController>().Eager();
    container.Bind<EditorViewManager>().Eager();
    container.Bind<ViewCreator>();
    // Exactly one source is bound, so whoever asks for the level source need not know which. Any
    // value other than Folders selects Firebase.
    if (_settings->Store == LevelStore::Folders) {
        container.Bind<LevelToolkitFilesSource>();
    } else {
        container.Bind<LevelToolkitFirebaseSource>();
    }
}

// A new palette item, mechanic or settings class that a template names has to be added here as
// well.
void TintroveEditorTypesInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<TintroveEditorInstaller, EditorStateSettings, MechanicContainerSettings>();
    types.Add<FeatureBomb, FeatureFreeze, FeatureGum, FeatureKey, FeatureLock>();
    types
        .Add<TintroveLevelEditorHUD, EditorPalettes, EditorBlockItemView, EditorExitItemView, EditorMechanicItemView>();
}

} // namespace Game::LevelEditor
