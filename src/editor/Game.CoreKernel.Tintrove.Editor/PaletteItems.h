#pragma once

#include "board/Game.CoreKernel.Tintrove/Views/ExitView.h"
#include "editor/Game.CoreKernel.Tintrove.Editor/EditorStateSettings.h"
#include "engine/canvas/Image.h"
#include "engine/scene/WiredEvent.h"
#include "ui/Core.UI/Lists/ListView.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"

namespace Game::LevelEditor {

/// An entry of a palette. Its model has an `OnSelect`, which clears the marks of the whole palette.
template <class TModel>
class PaletteItemOf : public Core::UI::ListViewComponentOf<TModel> {
public:
    void Describe(Fields& field) override {
        field("_selection", _selection);
        Core::UI::ListViewComponent::Describe(field);
    }
    void Expose(Actions& action) override { action("Select", &PaletteItemOf::Select); }

    void Select() {
        this->Model().OnSelect(this->Model());
        _selection->SetActive(true);
    }
    void Deselect() { _selection->SetActive(false); }
    bool IsSelected() const { return _selection->IsActiveSelf(); }

private:
    Ref<Entity> _selection;
};

struct EditorBlockItemViewModel {
    std::function<void(const EditorBlockItemViewModel&)> OnSelect;
    /// An index into the gameplay settings' figures.
    int Figure = 0;
    /// It counts on past the figure's last.
    int Rotation = 0;
    bool IsSafe = false;
    bool IsSafeX2 = false;
};

class EditorBlockItemView final : public PaletteItemOf<EditorBlockItemViewModel> {
    ENGINE_TYPE(EditorBlockItemView, ListViewComponent)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override { in(_gameplayConfig); }

    /// A safe does not turn.
    void Rotate();

private:
    Task<> OnInitialize(CancellationToken) override;
    void UpdateForm();

    /// Nine images, row by row from the top.
    Ref<Entity> _icons;
    Ref<Core::UI::StateViewContainer> _state;
    Ref<GameplayConfig> _gameplayConfig;
};

struct EditorExitItemViewModel {
    std::function<void(const EditorExitItemViewModel&)> OnSelect;
    int Color = 0;
    bool IsFree = false;
};

class EditorExitItemView final : public PaletteItemOf<EditorExitItemViewModel> {
    ENGINE_TYPE(EditorExitItemView, ListViewComponent)

    void Describe(Fields& field) override;

private:
    Task<> OnInitialize(CancellationToken) override;

    Ref<Image> _skin;
    /// The board's exit, whose sprites it borrows.
    std::shared_ptr<Template> _exitView;
};

struct EditorMechanicItemViewModel {
    std::function<void(const EditorMechanicItemViewModel&)> OnSelect;
    std::shared_ptr<MechanicContainerSettings> Mechanic;
};

class EditorMechanicItemView final : public PaletteItemOf<EditorMechanicItemViewModel> {
    ENGINE_TYPE(EditorMechanicItemView, ListViewComponent)

    void Describe(Fields& field) override;

private:
    Task<> OnInitialize(CancellationToken) override;

    Ref<Image> _icon;
};

} // namespace Game::LevelEditor
