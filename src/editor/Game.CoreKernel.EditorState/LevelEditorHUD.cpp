/*
 * Puts the editor on screen in stages: the base HUD, the dialogs, the bars, the puzzle's own
 * panels and the context menu, then the catalogue and the first level. The manager reports its
 * work through the dialogs made here, so they must be in place before the catalogue is loaded.
 * After that, clicks on the levels bar open windows that are given the same manager, or leave the
 * editor.
 */
#include "editor/Game.CoreKernel.EditorState/LevelEditorHUD.h"

#include "engine/platform/Preferences.h"

namespace Game::LevelEditor {

void LevelEditorHUD::Describe(Fields& field) {
    field("_document", _document);
    Super::Describe(field);
}

void LevelEditorHUD::Inject(Injector& in) {
    Super::Inject(in);
    in(_container);
    in(_gateway);
    in(_levelEditorLocal);
    in(_context);
    in(_contextMenuController);
    in(_groupsLevelsManager);
}

Task<> LevelEditorHUD::ShowCompletion(CancellationToken token) {
    Log::Info("[LevelEditorHUD] Start ShowCompletion");
    co_await Super::ShowCompletion(token);

    Element& root = _document->Root();
    BuildDialogs(root);
    BuildNavbars(root);
    _levelEditorLocal->CreatePanels(root);
    _contextMenuController->Initialize(root);

    // Awaited, because an empty name stands for the first one, which is known only from the
    // catalogue. If loading ends with an error, no level is opened.
    co_await _groupsLevelsManager->LoadCatalog();
    OpenFirstLevel();
    Log::Info("[LevelEditorHUD] End ShowCompletion");
}

void LevelEditorHUD::BuildDialogs(Element& root) {
    GroupsLevelsManager& manager = *_groupsLevelsManager;
    manager.MessageDialog = _messageDialog = std::make_shared<MessageModalWindow>(root);
    manager.InfoDialog = _infoDialog = std::make_shared<InfoModalWindow>(root);
    manager.ConfirmationDialog = _confirmationDialog = std::make_shared<ConfirmationModalWindow>(root);
    _saveLevelWindow = std::make_shared<SaveLevelModalWindow>(root, manager);
    _levelsPanelWindow = _container->Create<LevelsPanelModalWindow>(root, manager);
    _loadLevelWindow = std::make_shared<LoadLevelModalWindow>(root, manager);
    _loadLevelWindow->OnNewLevelClicked.Connect(this, &LevelEditorHUD::NewLevelClicked);
}

void LevelEditorHUD::BuildNavbars(Element& root) {
    _navbarLevels = _container->Create<LevelEditorNavbarLevels>(root, *_groupsLevelsManager);
    _navbarLevels->MenuClicked.Connect(this, [this] { _levelsPanelWindow->Show(); });
    _navbarLevels->LoadLevelClicked.Connect(this, [this] { _loadLevelWindow->Show(); });
    _navbarLevels->SaveLevelClicked.Connect(this, &LevelEditorHUD::SaveLevelClicked);
    _navbarLevels->ExitClicked.Connect(this, &LevelEditorHUD::OnExit);
    _navbarControl = _container->Create<LevelEditorNavbarControl>(root);
}

// Group and level fall back to the preferences separately. Without params all three values are
// empty: with `A` and `7` in the preferences, level `7` of `A` is read. A preview that came back
// from a test run is shown instead of reading the level.
void LevelEditorHUD::OpenFirstLevel() {
    const auto params = _context->Params() ? *_context->Params() : LevelEditorStateParams("", "", "");
    const auto orLast = [](const std::string& id, std::string_view key) {
        return id.empty() ? Preferences::Current().GetString(key) : id;
    };
    _groupsLevelsManager
        ->LoadAndPopulate(orLast(params.GroupID, GroupsLevelsManager::LastLevelGroupKey),
                          orLast(params.LevelID, GroupsLevelsManager::LastLevelIdKey), params.LevelPreview)
        .Forget();
}

void LevelEditorHUD::SaveLevelClicked() {
    // Until a level has been opened there is nothing to suggest, and the window starts with two
    // empty names.
    const auto& level = _groupsLevelsManager->CurrentLevel();
    _saveLevelWindow->Show(level ? level->GroupID : "", level ? level->ID : "");
}

void LevelEditorHUD::NewLevelClicked() {
    // The manager takes no part in this, so the name on the bar has to be set here.
    _levelEditorLocal->Populate(nullptr).Forget();
    _navbarLevels->SetLevelName("New unsaved level");
}

} // namespace Game::LevelEditor
