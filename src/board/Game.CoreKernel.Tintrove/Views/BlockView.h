#pragma once

#include "board/Game.CoreKernel.AnimationsGraph/GraphObjectView.h"
#include "board/Game.CoreKernel.Tintrove/Views/IBlockView.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Entity.h"
#include "engine/text/WorldLabel.h"
#include "kernel/Game.CoreKernel.Tintrove/Models/LayerModel.h"

namespace Game::CoreKernel::TintroveCore {

class ViewConfig;

/// One block on the board. Its origin is the middle of its figure's top left cell.
class BlockView : public GraphObjectView, public IBlockView {
    ENGINE_TYPE(BlockView, GraphObjectView)

    static constexpr std::string_view GAMEPLAY_FOREGROUND = "GameplayForeground";
    static constexpr std::string_view HUD_UNDERGROUND = "HUDUnderground";
    /// Parts to a row, and rows.
    static constexpr int Side = GameplayConstants::MaxBlockSize;
    /// How far apart two rows of the board are sorted.
    static constexpr int OrderPerRow = 100;

    void Describe(Fields& field) override;

    /// Each time it leaves its pool.
    void SetSkinAndFigure(const GameplayConfig& gameplayConfig, ViewConfig& viewConfig, const BlockModel& model);
    /// At rest, with a body of its own.
    void Reset();
    /// Its colliders then act through its group's body, if at all.
    void RemoveBody();
    void OnScaleUpdated();

    void UpdateSorting(Tile center);
    void UpdateSorting(const LevelModel& level) override;
    void PushTo(Vec2 target, float maxSpeed) override;
    void Select(Tile center) override;
    void Deselect(Tile center) override;
    std::vector<int> GetModels() const override { return {ModelID()}; }
    Vec3 Position() const override { return Owner().Position(); }
    /// Where its origin is drawn, which glides after it when it snaps to a cell.
    Vec3 ShownPosition() const { return _look->Position(); }

    /// Has the frame cut off its shadow too.
    void PrepareToExit();
    /// Lifts it over the frame.
    void PrepareToFly();
    /// From scale 1 to nothing, about its centre.
    Routine Downscale(float duration);

    /// Where an icon goes: the middle of a compact figure, or else its most central cell.
    Vec2 GetCenter(Vec2 offset = {}) const;
    Rect GetWorldBounds() const { return _merged->Bounds(); }
    /// The cells of its figure, in the world. Across, its picture lies within them, while its outline and shadow
    /// reach past them over the neighbours'; its top reaches into the cell above.
    Rect GetWorldCells() const;
    /// Each cell of its figure on its own, in the world, as `GetWorldCells` bounds them.
    std::vector<Rect> GetWorldCellRects() const;
    /// In cells.
    int CalculateWidth() const { return Extent().x; }
    int CalculateHeight() const { return Extent().y; }

    const Ref<Body>& GetBody() const { return _body; }
    SpriteRenderer& Merged() const { return *_merged; }
    /// Row by row from the top. Those of its figure are active.
    const std::array<Ref<Entity>, Side * Side>& Parts() const { return _parts; }
    std::vector<Vec3> ActivePartPositions() const;
    const BlockModel& Model() const { return Require(_model); }
    const ViewConfig& GetViewConfig() const;

    /// Set once it has begun to leave the board, by whatever means.
    bool IsDestroying = false;
    /// While set, a drag moves it only up and down.
    bool BlockHorizontalMove = false;

private:
    virtual void ShowFigure(const BlockData& data);
    void OnUpdate() override;
    void OnLateUpdate() override;
    void ShowSelected(bool selected);
    void SetSorting(std::string_view layer, int order);
    Vec2i Extent() const;
    int LongestRow() const;
    bool IsCompact() const;

    std::array<Ref<Entity>, Side * Side> _parts;
    /// Holds all that is drawn.
    Ref<Entity> _look;
    Ref<SpriteRenderer> _merged;
    Ref<SpriteRenderer> _shadow;
    Ref<SpriteRenderer> _outline;
    float _baseEdgeRadius = 0.18f;
    Curve _speedCurve;

    Ref<Body> _body;
    Ref<ViewConfig> _viewConfig;
    std::shared_ptr<const BlockModel> _model;
    FigureFormConfig _form;
    bool _selected = false;
    /// Where it was last drawn while held.
    std::optional<Vec3> _heldAt;
};

/// Shows how many blocks are still to be cleared. Its sprites and parts are those of its template.
class SafeView final : public BlockView {
    ENGINE_TYPE(SafeView, BlockView)

    void Describe(Fields& field) override;
    void UpdateCounter(const LayerModel& layer);

private:
    void ShowFigure(const BlockData&) override {}

    Ref<WorldLabel> _counterText;
};

} // namespace Game::CoreKernel::TintroveCore
