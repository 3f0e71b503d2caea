/*
 * Ties the editor's windows, bars and services together for one visit. The services come in
 * through `Inject`, while the windows and bars are made in `ShowCompletion` and are null until
 * then. Those that deal with the catalogue share one manager and so work on the same data. The
 * back button and the exit click both end in `OnExit`.
 */
#pragma once

#include "editor/Core.Interface.UISolution/ContextMenuWindow.h"
#include "editor/Game.CoreKernel.EditorState/LevelEditorState.h"
#include "editor/Game.CoreKernel.EditorState/LevelsPanelModalWindow.h"
#include "editor/Game.CoreKernel.EditorState/Navbars.h"
#include "engine/toolkit/Document.h"
#include "interfaces/Game.Interface.Gateway/IGameStateGateway.h"
#include "ui/Core.UI/Hud/HUD.h"

namespace Game::LevelEditor {

/// Holds the editor's pop-up menu.
class LevelEditorContextMenuController final : public Object {
public:
    void Initialize(Element& root) { _menu = std::make_shared<UISolution::ContextMenuWindow>(root); }

private:
    // Null until `Initialize`, which needs the document's root and is therefore called by the HUD
    // once that is at hand.
    std::shared_ptr<UISolution::ContextMenuWindow> _menu;
};

/// Builds the bars and the catalogue's dialogs on its document, and opens the first level. Leaving does not ask.
class LevelEditorHUD : public Core::UI::HUD {
    ENGINE_TYPE(LevelEditorHUD, HUD)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void OnBackButton() override { OnExit(); }

protected:
    Task<> ShowCompletion(CancellationToken token) override;

private:
    void BuildDialogs(Element& root);
    void BuildNavbars(Element& root);
    void OpenFirstLevel();
    void SaveLevelClicked();
    void NewLevelClicked();
    // The task is let go, since neither the back button nor a click handler can wait for it.
    void OnExit() { _gateway->EnterMeta().Forget(); }

    Ref<Toolkit::Document> _document;

    Ref<Container> _container;
    Ref<IGameStateGateway> _gateway;
    Ref<ILevelEditorLocal> _levelEditorLocal;
    Ref<LevelEditorStateContext> _context;
    Ref<LevelEditorContextMenuController> _contextMenuController;
    Ref<GroupsLevelsManager> _groupsLevelsManager;

    std::shared_ptr<LevelEditorNavbarLevels> _navbarLevels;
    std::shared_ptr<LevelEditorNavbarControl> _navbarControl;
    std::shared_ptr<LoadLevelModalWindow> _loadLevelWindow;
    std::shared_ptr<SaveLevelModalWindow> _saveLevelWindow;
    std::shared_ptr<LevelsPanelModalWindow> _levelsPanelWindow;
    // The manager refers to these three as well, and shows its notices, results and questions in
    // them.
    std::shared_ptr<MessageModalWindow> _messageDialog;
    std::shared_ptr<InfoModalWindow> _infoDialog;
    std::shared_ptr<ConfirmationModalWindow> _confirmationDialog;
};

} // namespace Game::LevelEditor
