/*
 * Declares the component that links the editor's tabs to the manager's brush. OnTabChanged is the
 * way in from outside; item callbacks and exposed toggle actions come back through the private
 * handlers. The three palettes share one structure, so the same templates serve them all and
 * differ just in view and brush types.
 */
#pragma once

#include "editor/Game.CoreKernel.Tintrove.Editor/LevelEditorManager.h"
#include "editor/Game.CoreKernel.Tintrove.Editor/PaletteItems.h"
#include "engine/canvas/Toggle.h"

namespace Game::LevelEditor {

/// The four tabs, whose palettes and delete toggles choose the brush.
class EditorPalettes final : public Component {
    ENGINE_TYPE(EditorPalettes, Component)

    enum Tabs { FieldTab, ExitsTab, BlocksTab, MechanicsTab };

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Expose(Actions& action) override;

    /// A palette that opens starts at its first item.
    void OnTabChanged(int index);

private:
    // A set of references, so the copy that Spawn takes still acts on the same tab, list and
    // toggle.
    struct Palette {
        void Describe(Fields& field);

        Ref<Entity> Tab;
        Ref<Core::UI::ListView> List;
        Ref<Toggle> DeleteToggle;
    };

    /// Gives whether it has just opened.
    static bool SetOpen(const Palette& palette, bool open);
    // Defined in the source file, so it can be instantiated only there, as can
    // OnDeleteToggleChanged.
    template <class View, class TModel>
    Task<> Spawn(Palette palette, std::vector<TModel> models);
    template <class View, class RemoveBrush>
    void OnDeleteToggleChanged(const Palette& palette);

    std::vector<EditorExitItemViewModel> ExitItems();
    std::vector<EditorBlockItemViewModel> BlockItems();
    std::vector<EditorMechanicItemViewModel> MechanicItems();

    void OnExitSelected(const EditorExitItemViewModel& model);
    void OnBlockSelected(const EditorBlockItemViewModel& model);
    void OnMechanicSelected(const EditorMechanicItemViewModel& model);
    void OnExitDeleteToggleChanged();
    void OnBlockDeleteToggleChanged();
    void OnMechanicsDeleteToggleChanged();
    void OnRotateClicked();

    /// By `Tabs`.
    std::vector<Ref<Core::UI::StateViewContainer>> _tabButtons;
    // Not a Palette, since this tab has neither a list nor a delete toggle.
    Ref<Entity> _fieldTab;
    Palette _exits;
    Palette _blocks;
    Palette _mechanics;

    Ref<LevelEditorManager> _manager;
    Ref<GameplayConfig> _gameplayConfig;
    Ref<ViewConfig> _viewConfig;
    Ref<EditorStateSettings> _settings;
};

} // namespace Game::LevelEditor
