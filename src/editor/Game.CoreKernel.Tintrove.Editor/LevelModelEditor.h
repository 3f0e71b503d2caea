#pragma once

#include "editor/Game.CoreKernel.Tintrove.Editor/EditorStateSettings.h"
#include "editor/Game.CoreKernel.Tintrove.Editor/EditorViewManager.h"

namespace Game::LevelEditor {

/// Owns the level that is edited, and makes every change to it and to its views. It works on the current layer.
/// What does not fit is silently refused. An edit announces itself to undo first, unless its comment says otherwise.
class LevelModelEditor final : public Object {
public:
    static constexpr int MaxLayers = 4;

    void Inject(Injector& in) override;

    /// If the record is faulty, the level that was shown stays.
    Task<> CreateFrom(std::shared_ptr<LevelData> levelData);
    bool HasLevel() const { return _level != nullptr; }
    LevelModel& Level() const { return Require(_level); }
    LayerModel& Layer() const { return Level().Layer(); }
    int LayerCount() const { return int(Level().Layers().size()); }
    const EditorViewManager& Views() const { return *_views; }

    // Layers have no undo steps.
    void SwitchLayer(int index);
    void AddLayer();
    /// Never the only one.
    void RemoveLayer(int index);
    /// Swaps the current layer with the one before (-1) or after it (1).
    Task<> MoveLayer(int step);

    /// The first that covers the tile, or null.
    std::shared_ptr<BlockModel> BlockAt(Tile tile, const BlockModel* ignore = nullptr) const;
    /// The cell whose block the pointer is on, when it is over `tile`: that one, or the one below.
    Tile PointedCell(Tile tile) const;

    void AddBlock(const std::shared_ptr<BlockData>& blockData);
    void RemoveBlock(const BlockModel& block);
    // These three have no undo steps.
    void MoveBlock(BlockModel& block, Tile target);
    /// To the next rotation that fits.
    void RotateBlock(BlockModel& block);
    void RecolorBlock(BlockModel& block);

    // These do not check the tile.
    void AddObstacle(Tile tile);
    void RemoveObstacle(Tile tile);

    std::shared_ptr<ExitModel> ExitAt(Tile tile) const;
    /// Joins the exits of its colour on either side.
    void AddExitTile(Tile position, int color, bool free);
    /// Splits its exit. False when there is none.
    bool RemoveExitTile(Tile position);

    void AddBlockFeature(const BlockModel& targetBlock, const MechanicContainerSettings& settings);
    void AddGumBlockFeature(const BlockModel& targetBlock, Tile tile);
    /// The glue on that tile, or else the block's last other mechanic.
    void RemoveBlockFeature(const BlockModel& targetBlock, Tile tile);
    /// Drops glue from cells that its block no longer has, and forms the glued groups anew.
    void UpdateGum();

    /// Of every layer. Exits move with their border, and what no longer fits is removed.
    void ChangeFieldSize(Vec2i newSize);
    Vec2i GetCurrentFieldSize() const { return {Level().Width(), Level().Height()}; }

private:
    void AnnounceChange();
    void InstantiateLayer();
    void LinkGum();
    bool Fits(const BlockModel& block, Tile position, int rotation) const;
    std::shared_ptr<ExitModel> MakeExit(Tile start, int color, int size);
    void RemoveExit(const ExitModel& exit);
    void CreateExit(const ExitModel& like, std::span<const Tile> tiles);
    void AddFeature(FeatureData& data);
    void RemoveFeature(const std::shared_ptr<IFeature>& feature);
    void UpdateFeaturesView(const BlockModel& block);
    void UpdateAllFeatureViews();

    Ref<EditorViewManager> _views;
    Ref<EventDispatcher> _dispatcher;
    std::shared_ptr<GameplayConfig> _gameplayConfig;
    std::shared_ptr<LevelModel> _level;
};

} // namespace Game::LevelEditor
