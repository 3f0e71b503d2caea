#pragma once

#include "kernel/Game.CoreKernel.Tintrove/Grid/Layout.h"
#include "kernel/Game.CoreKernel.Tintrove/Models/LayerModel.h"

namespace Game::CoreKernel::TintroveCore {

/// Safes of the last layer are in none of the counts.
struct LevelProgress {
    /// The share of the reward that is earned, from 0 to 1.
    float Value = 0;
    /// The blocks not cleared, those lost to explosions included.
    int Current = 0;
    int Total = 0;
    /// The blocks still on the board; a safe that a blast took counts as still there.
    int RealCurrent = 0;
};

/// The live board of the level that is played or edited.
class LevelModel final : public Object, public IGraphDataContext, public ILevelObject {
    ENGINE_TYPE(LevelModel, Object)

    /// World units of a cell at a size modifier of 1, and the scale of its sprites there.
    static constexpr float SIZE = 2.041f;
    static constexpr float SCALE = 1.57f;
    static constexpr int BASE_WIDTH = 6;
    static constexpr int BASE_HEIGHT = 8;

    LevelObjectType ObjectType() const override { return LevelObjectType::Level; }

    /// `spend` is the price paid for this run.
    void SetData(std::shared_ptr<LevelData> data, int spend);
    void SetConfig(std::shared_ptr<const GameplayConfig> config) { _config = std::move(config); }
    /// After both of those.
    void LoadLayers();

    LevelData& GetLevelData() const { return Require(_data); }
    const GameplayConfig& Config() const { return Require(_config); }
    /// A new record of the board as it stands, with the clock's full time.
    std::shared_ptr<LevelData> GetData() const;
    int GetNextInstanceId();

    const std::vector<std::shared_ptr<LayerModel>>& Layers() const { return _layers; }
    int LayerIndex() const { return _layerIndex; }
    /// Throws when there is no such layer.
    LayerModel& Layer() const { return *At(_layers, _layerIndex); }
    void SetLayer(int index) { _layerIndex = index; }
    /// An empty one.
    void AddLayer();
    void RemoveLayer(int index);

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Takes effect on the cells with the next `RecalculateCells`.
    void SetBoardSize(int width, int height);
    bool HasCell(Tile tile) const;
    /// The first and last column, then the first and last row.
    std::pair<Vec2i, Vec2i> GetFieldMinMaxIndexes() const;
    /// Row by row from the bottom.
    const std::vector<Tile>& AllCells() const { return _allCells; }

    // The board's view sets these two, and then has the cells recalculated. Until then they have no size.
    float SizeModifier() const { return _sizeModifier; }
    void SetSizeModifier(float modifier) { _sizeModifier = modifier; }
    Vec2 OriginOffset() const { return _originOffset; }
    void SetOriginOffset(Vec2 offset) { _originOffset = offset; }
    void RecalculateCells() { CalculateCells(_sizeModifier * SIZE); }
    void CalculateCells(float size);
    /// Of a cell, in world units.
    float Size() const { return _layout.size.x; }
    const Layout& GetLayout() const { return _layout; }

    /// Seconds left.
    float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    /// The seconds for which the clock stays frozen, and all that were added since this freeze began.
    float TimerFreeze() const { return _timerFreeze; }
    void SetTimerFreeze(float seconds) { _timerFreeze = seconds; }
    float MaxTimerFreeze() const { return _maxTimerFreeze; }
    void SetMaxTimerFreeze(float seconds) { _maxTimerFreeze = seconds; }

    /// From the moment it is won, lost or left, until a revive.
    bool IsCompleted() const { return _isCompleted; }
    void SetCompleted(bool completed) { _isCompleted = completed; }

    /// Takes the block off the layer, and prices it by the progress that this makes.
    void CollectBlock(LayerModel& layer, BlockModel& block);
    LevelProgress CalculateProgress() const;

private:
    std::shared_ptr<LevelData> _data;
    std::shared_ptr<const GameplayConfig> _config;
    std::vector<std::shared_ptr<LayerModel>> _layers;
    int _layerIndex = 0;

    int _width = BASE_WIDTH;
    int _height = BASE_HEIGHT;
    float _sizeModifier = 0;
    Vec2 _originOffset;
    Layout _layout;
    std::vector<Tile> _allCells;

    float _time = 0;
    float _timerFreeze = 0;
    float _maxTimerFreeze = 0;
    bool _isCompleted = false;
    int _spend = 0;
    float _progress = 0;
};

/// Handed to the rules when the level is won.
class LevelCompleteModel final : public Object, public ILevelObject, public IGraphDataContext {
    ENGINE_TYPE(LevelCompleteModel, Object)

    LevelObjectType ObjectType() const override { return LevelObjectType::Complete; }
};

} // namespace Game::CoreKernel::TintroveCore
