/*
 * Holds the board's size, its layers and the progress made on them. SetData takes the record and
 * the size, and LoadLayers then builds the layers, whose exits need that size to find their side.
 * During play CollectBlock removes blocks and prices each by the rise in CalculateProgress, which
 * compares what the layers hold now with what their records began with. GetData goes the other way
 * and writes the live layers into a new record.
 */
#include "kernel/Game.CoreKernel.Tintrove/Models/LevelModel.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

/// The first and last index of a row or column that is centred on 0.
Vec2i SpanOf(int length) {
    // An even length has its extra cell on the negative side: 6 gives -3 to 2, and 7 gives -3 to
    // 3. A length of 0 gives 0 to -1, which holds no index.
    return {-(length / 2), length - length / 2 - 1};
}

std::shared_ptr<BlockData> RecordOf(const BlockModel& block) {
    // A safe is a block too, so it has to be asked for first, or it would be saved as a plain
    // block.
    if (const auto* safe = dynamic_cast<const SafeModel*>(&block)) {
        return std::make_shared<SafeData>(block.ID(), block.Position(), safe->X2());
    }
    const BlockData& data = block.Data();
    return std::make_shared<BlockData>(block.ID(), block.Position(), data.Figure(), data.Skin(), data.Rotation());
}

void WriteLayer(const LayerModel& layer, LayerData& record) {
    const auto writeFeaturesOf = [&](const auto& owner) {
        // Only mechanics on a block or exit that is still here are written. Their data is shared
        // with the live mechanic, not copied, unlike the block records.
        for (const auto& feature : owner.Features()) {
            record.Features.push_back(Share(&feature->Data()));
        }
    };
    for (const auto& [id, block] : layer.Blocks()) {
        record.Blocks.push_back(RecordOf(*block));
        writeFeaturesOf(*block);
    }
    for (const auto& [id, exit] : layer.Exits()) {
        record.Exits.push_back(Share(&exit->Data()));
        writeFeaturesOf(*exit);
    }
    record.Obstacles.assign(layer.Obstacles().begin(), layer.Obstacles().end());
}

} // namespace

void LevelModel::SetData(std::shared_ptr<LevelData> data, int spend) {
    // First, because it throws on a board that is too large, and the old record is then still in
    // place.
    SetBoardSize(Require(data).Width, data->Height);
    _data = std::move(data);
    _spend = spend;
    _time = float(_data->Time);
    RecalculateCells();
}

void LevelModel::LoadLayers() {
    for (const auto& record : GetLevelData().Layers) {
        auto layer = std::make_shared<LayerModel>();
        layer->Initialize(_config, record);
        layer->Prepare(*this);
        _layers.push_back(std::move(layer));
    }
}

std::shared_ptr<LevelData> LevelModel::GetData() const {
    auto data = std::make_shared<LevelData>();
    data->maxInstanceId = GetLevelData().maxInstanceId;
    data->Time = GetLevelData().Time;
    data->Width = _width;
    data->Height = _height;
    for (const auto& layer : _layers) {
        WriteLayer(*layer, data->AddLayer());
    }
    return data;
}

int LevelModel::GetNextInstanceId() {
    int& counter = GetLevelData().maxInstanceId;
    return counter = WrappingAdd(counter, 1);
}

void LevelModel::AddLayer() {
    _layers.push_back(std::make_shared<LayerModel>());
    _layers.back()->Initialize(_config, std::make_shared<LayerData>());
}

void LevelModel::RemoveLayer(int index) {
    // Checks the index, which erase would not do.
    At(_layers, index);
    _layers.erase(_layers.begin() + index);
}

void LevelModel::SetBoardSize(int width, int height) {
    if (std::max(width, height) > GameplayConstants::MaxBoardSide) {
        throw RangeError("A board of {} x {} cells is too large", width, height);
    }
    _width = width;
    _height = height;
}

bool LevelModel::HasCell(Tile tile) const {
    // Worked out from the size and not from _allCells, so it is right as soon as SetBoardSize
    // returns.
    const auto [columns, rows] = GetFieldMinMaxIndexes();
    return columns.x <= tile.X && tile.X <= columns.y && rows.x <= tile.Y && tile.Y <= rows.y;
}

std::pair<Vec2i, Vec2i> LevelModel::GetFieldMinMaxIndexes() const {
    return {SpanOf(_width), SpanOf(_height)};
}

void LevelModel::CalculateCells(float size) {
    const auto [columns, rows] = GetFieldMinMaxIndexes();
    _allCells.clear();
    for (int y = rows.x; y <= rows.y; ++y) {
        for (int x = columns.x; x <= columns.y; ++x) {
            _allCells.push_back({x, y});
        }
    }
    constexpr float Lift = 0.5f; // World units, whatever the size of a cell.
    // An even board leans half a cell to the negative side: columns -3 to 2 have their middle at
    // -0.5. Half a cell of shift centres it again.
    const auto shiftOf = [size](int length) { return length % 2 == 0 ? 0.5f * size : 0; };
    _layout.size = Point(size);
    _layout.origin = {_originOffset.x + shiftOf(_width), _originOffset.y + shiftOf(_height) + Lift};
}

void LevelModel::CollectBlock(LayerModel& layer, BlockModel& block) {
    // The layer may hold the last reference, and the block is still needed for its price after it
    // is removed.
    const auto kept = Share(&block);
    layer.RemoveBlock(block);
    // The block must be gone by now for the progress to include it. A rise from 0.25 to 0.5 with a
    // spend of 100 and a multiplier of 2 gives a price of 50. Progress made in other ways since
    // the last call goes to this block as well.
    const float previous = std::exchange(_progress, CalculateProgress().Value);
    block.SetPrice(Truncate((_progress - previous) * float(_spend) * Config().FinalRewardSpendMultiplier()));
}

LevelProgress LevelModel::CalculateProgress() const {
    // The safes of the last layer count neither way: the total leaves out those that it began with, and what remains
    // leaves out those still there. A safe that a blast takes, on any layer, still counts as it did while there, so
    // that taking it clears nothing.
    const auto isSafe = [](const auto& entry) { return Is<SafeModel>(*entry.second); };
    const auto isStoredSafe = [](const auto& block) { return Is<SafeData>(*block); };
    LevelProgress progress;
    for (const auto& layer : _layers) {
        const int blocks = int(layer->Blocks().size());
        const int safesLeft = int(std::ranges::count_if(layer->Blocks(), isSafe));
        const int safesStored = int(std::ranges::count_if(layer->GetLayerData().Blocks, isStoredSafe));
        // A layer can hold more safes than its record, for instance when it began empty and was
        // filled later, so the difference is kept from going negative.
        const int safesTaken = std::max(safesStored - safesLeft, 0);
        const bool last = layer == _layers.back();
        progress.Total += layer->GetLayerData().BlocksCount() - (last ? safesStored : 0);
        progress.Current += blocks + layer->VanishedBlocks() + (last ? -safesLeft : safesTaken);
        progress.RealCurrent += blocks + (last ? -safesLeft : safesTaken);
    }
    // Nothing to clear counts as all cleared, which also avoids dividing by zero. With a Total of
    // 9 and a Current of 3, two thirds are cleared, and the curve turns that into the share of the
    // reward.
    const float cleared = progress.Total == 0 ? 1 : 1 - float(progress.Current) / float(progress.Total);
    progress.Value = Config().BlockValueCurve().Evaluate(cleared);
    return progress;
}

} // namespace Game::CoreKernel::TintroveCore
