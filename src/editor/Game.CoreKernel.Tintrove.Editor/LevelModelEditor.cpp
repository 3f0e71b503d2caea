/*
 * Builds a level model from a record and applies the editor's changes to it, repeating each one in
 * the views so that the two stay in step. CreateFrom makes the level that the other methods work
 * on, and InstantiateLayer redraws its current layer from nothing. An edit that may be refused is
 * tested first, so a refusal leaves neither an undo step nor a half-made change. Moves, turns and
 * recolouring end in UpdateGum, because glue depends on where blocks lie and what they are.
 */
#include "editor/Game.CoreKernel.Tintrove.Editor/LevelModelEditor.h"

#include "interfaces/Game.Interface.LevelEditor/IUndoManager.h"

namespace Game::LevelEditor {
namespace {

/// The price of a run. It only scales rewards, which the editor does not show.
constexpr int Spend = 1000;

/// The cell of the block's figure that lies on a tile.
Tile LocalCell(const BlockModel& block, Tile tile) {
    // Figure cells count Y against the board's direction, so the offset is flipped. For a block at
    // (3, 5), tile (4, 4) gives (1, -1) and then cell (1, 1). Fits makes the opposite conversion,
    // and the two must agree.
    return tile.Subtract(block.Position()).InvertY();
}

// Changes the model alone. RemoveBlock hides the view itself beforehand, and ChangeFieldSize
// redraws the layer afterwards.
void EraseBlock(LayerModel& layer, const BlockModel& block) {
    for (const auto& feature : block.GetFeatures<IFeature>()) {
        layer.RemoveFeature(feature);
    }
    layer.RemoveBlock(block);
}

// An exit lies one tile outside the field. With columns 0 to 5, one that faces right goes to X = 6
// and one that faces left to X = -1, while Y stays as it was.
void MoveToBorder(ExitModel& exit, const LevelModel& level) {
    const auto [columns, rows] = level.GetFieldMinMaxIndexes();
    const Vec2i outwards = exit.DirectionVector();
    Tile position = exit.Data().Position();
    if (outwards.x != 0) {
        position.X = outwards.x < 0 ? columns.x - 1 : columns.y + 1;
    } else {
        position.Y = outwards.y < 0 ? rows.x - 1 : rows.y + 1;
    }
    exit.Data().ChangePosition(position);
    exit.Update(level);
}

// Each loop walks a copy, because removing an entry from the container being walked would break
// the iteration. A block goes as a whole, even if only one of its tiles is off the field.
void FitToField(LayerModel& layer, const LevelModel& level) {
    const auto isCell = [&](Tile tile) { return level.HasCell(tile); };
    for (const Tile tile : OrderedSet<Tile>(layer.Obstacles())) {
        if (!isCell(tile)) {
            layer.RemoveObstacle(tile);
        }
    }
    for (const auto& [id, block] : LayerModel::ById<BlockModel>(layer.Blocks())) {
        if (!std::ranges::all_of(block->IterateAllBlockTiles(level.Config()), isCell)) {
            EraseBlock(layer, *block);
        }
    }
    // The move comes before the test, so an exit is judged at the new border and not at the place
    // it had before the resize.
    for (const auto& [id, exit] : LayerModel::ById<ExitModel>(layer.Exits())) {
        MoveToBorder(*exit, level);
        if (!exit->FitsBoard(level)) {
            layer.RemoveExit(*exit);
        }
    }
}

} // namespace

void LevelModelEditor::Inject(Injector& in) {
    in(_views);
    in(_dispatcher);
    in(_gameplayConfig);
}

Task<> LevelModelEditor::CreateFrom(std::shared_ptr<LevelData> levelData) {
    const auto level = std::make_shared<LevelModel>();
    level->SetData(levelData, Spend);
    level->SetConfig(_gameplayConfig);
    level->LoadLayers();
    // The rest of the class needs a current layer, so a record without any gets one.
    if (level->Layers().empty()) {
        level->AddLayer();
    }
    co_await _views->Initialize(level);
    // Assigned only after the steps above have succeeded: an exception in any of them leaves the
    // former level in use. The two calls below read the new level through Level(), so they cannot
    // come earlier.
    _level = level;
    _views->UpdateFieldView(true);
    InstantiateLayer();
}

void LevelModelEditor::SwitchLayer(int index) {
    Level().SetLayer(index);
    InstantiateLayer();
}

void LevelModelEditor::AddLayer() {
    if (LayerCount() < MaxLayers) {
        Level().AddLayer();
    }
}

void LevelModelEditor::RemoveLayer(int index) {
    if (LayerCount() > 1) {
        const int current = Level().LayerIndex();
        Level().RemoveLayer(index);
        // Indexes behind the removed layer shift down by one. With layer 2 current, removing 0
        // selects 1, removing 3 keeps 2, and removing 2 itself falls back to 0.
        SwitchLayer(index == current ? 0 : current - int(index < current));
    }
}

Task<> LevelModelEditor::MoveLayer(int step) {
    const int target = Level().LayerIndex() + step;
    if (target >= 0 && target < LayerCount()) {
        const auto data = Level().GetData();
        // `target - step` is the current index. The swap is made in the record and the level is
        // rebuilt from it. With layer 1 current and a step of 1, records 2 and 1 change places and
        // layer 2 is selected, so the user stays on the same layer.
        std::swap(data->Layers[target], data->Layers[target - step]);
        co_await CreateFrom(data);
        SwitchLayer(target);
    }
}

// Fits passes the block it is testing as `ignore`, so that a block does not collide with its own
// present tiles.
std::shared_ptr<BlockModel> LevelModelEditor::BlockAt(Tile tile, const BlockModel* ignore) const {
    for (const auto& [id, block] : Layer().Blocks()) {
        if (block.get() != ignore && block->IterateAllBlockTiles(*_gameplayConfig).contains(tile)) {
            return block;
        }
    }
    return nullptr;
}

Tile LevelModelEditor::PointedCell(Tile tile) const {
    const Tile below = tile.Add({0, -1});
    const auto blockBelow = BlockAt(below);
    // If one block covers both cells, the tile itself stands. The lower cell is taken only when a
    // different block lies there and the views report the pointer on it.
    return blockBelow && blockBelow != BlockAt(tile) && _views->PointsAtBlockBelow(tile) ? below : tile;
}

void LevelModelEditor::AddBlock(const std::shared_ptr<BlockData>& blockData) {
    // The model is made first because the test needs its figure and position. It is not in the
    // layer yet, so a refused block simply disappears with its pointer.
    if (const auto block = blockData->ToModel(); Fits(*block, block->Position(), blockData->Rotation())) {
        AnnounceChange();
        Layer().AddBlock(block);
        _views->ShowBlock(*block);
    }
}

void LevelModelEditor::RemoveBlock(const BlockModel& block) {
    AnnounceChange();
    _views->HideBlock(block);
    EraseBlock(Layer(), block);
    // The other blocks are refreshed too, since a removed feature may change what they show.
    UpdateAllFeatureViews();
}

void LevelModelEditor::MoveBlock(BlockModel& block, Tile target) {
    if (target != block.Position() && Fits(block, target, block.Data().Rotation())) {
        _views->HideBlock(block);
        block.SetPosition(target);
        _views->ShowBlock(block);
        UpdateGum();
    }
}

void LevelModelEditor::RotateBlock(BlockModel& block) {
    const int count = _gameplayConfig->GetFigure(block.Data().Figure()).RotationsCount();
    // Tries the other rotations in order and takes the first that fits; if none does, the block
    // stays as it is. With four rotations, a stored 5 counts as 1, and 2, 3 and 0 are tried. A
    // figure with a single rotation never enters the loop.
    for (int turns = 1; turns < count; ++turns) {
        if (const int rotation = (block.Data().Rotation() % count + turns) % count;
            Fits(block, block.Position(), rotation)) {
            _views->HideBlock(block);
            block.Data().SetRotation(rotation);
            _views->ShowBlock(block);
            UpdateGum();
            return;
        }
    }
}

void LevelModelEditor::RecolorBlock(BlockModel& block) {
    if (!Is<SafeModel>(block)) {
        _views->HideBlock(block);
        // The skin number counts up without being cut to the number of skins here, and wraps
        // instead of overflowing.
        block.Data().SetSkin(WrappingAdd(block.Data().Skin(), 1));
        _views->ShowBlock(block);
        UpdateGum();
    }
}

void LevelModelEditor::AddObstacle(Tile tile) {
    AnnounceChange();
    Layer().AddObstacle(tile);
    _views->UpdateObstaclesView(true);
}

void LevelModelEditor::RemoveObstacle(Tile tile) {
    AnnounceChange();
    Layer().RemoveObstacle(tile);
    _views->UpdateObstaclesView(true);
}

std::shared_ptr<ExitModel> LevelModelEditor::ExitAt(Tile tile) const {
    for (const auto& [id, exit] : Layer().Exits()) {
        if (std::ranges::count(exit->SideTiles(), tile) > 0) {
            return exit;
        }
    }
    return nullptr;
}

void LevelModelEditor::AddExitTile(Tile position, int color, bool free) {
    // Made with one tile and kept out of the layer until its direction is known. A tile where no
    // exit can face outwards is refused before undo hears of it.
    const auto added = MakeExit(position, color, 1);
    if (added->Direction() == ExitDirection::Invalid) {
        return;
    }
    AnnounceChange();
    const Tile along{added->Offset().x, added->Offset().y};
    // The order matters: the neighbour before, the new tile, the neighbour after. Missing
    // neighbours and those of another colour drop out, but the new exit always remains, so the row
    // is never empty.
    std::vector row{ExitAt(position.Subtract(along)), added, ExitAt(position.Add(along))};
    std::erase_if(row, [color](const auto& exit) { return !exit || exit->Data().Color() != color; });

    Layer().AddExit(added);
    if (free) {
        Layer().AddFeature(std::make_shared<FreeExitFeatureData>(Level().GetNextInstanceId(), added->ID())->ToModel());
    }
    // The first exit keeps its start and takes in the lengths of the rest. Between neighbours of
    // sizes 2 and 3, the new tile gives 2 + 1 + 3 = 6. The row's pointers keep the absorbed exits
    // alive while they are removed.
    ExitModel& joined = *row.front();
    for (const auto& next : row | std::views::drop(1)) {
        joined.Data().ChangeSize(next->Data().Size());
        RemoveExit(*next);
    }
    joined.Update(Level());
    _views->RemoveView(joined);
    _views->CreateExitView(joined);
}

bool LevelModelEditor::RemoveExitTile(Tile position) {
    if (!ExitAt(position)) {
        return false;
    }
    AnnounceChange();
    // Repeats until no exit covers the tile, and ends because the new pieces leave it out.
    // Removing the second of four tiles leaves pieces of one and two tiles; at an end, one piece
    // is empty and CreateExit skips it. The local pointer keeps the removed exit readable while
    // its pieces are made.
    while (const auto exit = ExitAt(position)) {
        RemoveExit(*exit);
        const std::vector<Tile>& tiles = exit->SideTiles();
        const auto gap = std::ranges::find(tiles, position);
        CreateExit(*exit, {tiles.begin(), gap});
        CreateExit(*exit, {gap + 1, tiles.end()});
    }
    return true;
}

void LevelModelEditor::AddBlockFeature(const BlockModel& targetBlock, const MechanicContainerSettings& settings) {
    AnnounceChange();
    for (const auto& feature : settings.Features) {
        AddFeature(*feature->GetItemData(Level().GetNextInstanceId(), targetBlock.ID()));
    }
    UpdateAllFeatureViews();
}

void LevelModelEditor::AddGumBlockFeature(const BlockModel& targetBlock, Tile tile) {
    AnnounceChange();
    // A block has one glue feature that holds all its glued cells, so it is created only for the
    // first of them.
    if (!targetBlock.HasFeature<GumFeatureModel>()) {
        AddFeature(*std::make_shared<GumFeatureData>(Level().GetNextInstanceId(), targetBlock.ID()));
    }
    targetBlock.GetFeature<GumFeatureModel>()->AddTile(LocalCell(targetBlock, tile));
    UpdateAllFeatureViews();
}

void LevelModelEditor::RemoveBlockFeature(const BlockModel& targetBlock, Tile tile) {
    const Tile cell = LocalCell(targetBlock, tile);
    const auto gum = targetBlock.GetFeature<GumFeatureModel>();
    auto others = targetBlock.GetFeatures<IFeature>();
    // Glue is taken out of the list so that a click on an unglued cell cannot remove the glue of
    // other cells.
    std::erase(others, gum);

    if (gum && std::ranges::count(gum->Tiles(), cell) > 0) {
        AnnounceChange();
        gum->RemoveTile(cell);
        if (gum->Tiles().empty()) {
            RemoveFeature(gum);
        }
    } else if (!others.empty()) {
        AnnounceChange();
        RemoveFeature(others.back());
    }
    UpdateAllFeatureViews();
}

void LevelModelEditor::UpdateGum() {
    // The lookup by cell is rebuilt first, so that the glue is checked against where the blocks
    // lie now. Glue left without cells is removed before the groups are linked.
    Layer().RecalculateBlocksByCells();
    for (const auto& gum : Layer().GetFeatures<GumFeatureModel>()) {
        gum->ValidateTiles(Layer());
        if (gum->Tiles().empty()) {
            RemoveFeature(gum);
        }
    }
    LinkGum();
}

void LevelModelEditor::ChangeFieldSize(Vec2i newSize) {
    if (std::min(newSize.x, newSize.y) < 1 || std::max(newSize.x, newSize.y) > GameplayConstants::MaxBoardSide) {
        return;
    }
    AnnounceChange();
    // The new size must be set before the layers are fitted, since FitToField asks the level for
    // its cells and borders. All layers are fitted, but only the current one is redrawn.
    Level().SetBoardSize(newSize.x, newSize.y);
    _views->UpdateFieldView(true);
    for (const auto& layer : Level().Layers()) {
        FitToField(*layer, Level());
    }
    InstantiateLayer();
}

// Callers do this before they touch the layer or the board size, so a state captured in response
// is still the one to return to.
void LevelModelEditor::AnnounceChange() {
    _dispatcher->Dispatch(UndoEvent::CHANGED);
}

void LevelModelEditor::InstantiateLayer() {
    _views->RemoveAll();
    Layer().Prepare(Level());
    for (const auto& [id, block] : Layer().Blocks()) {
        _views->ShowBlock(*block);
    }
    for (const auto& [id, exit] : Layer().Exits()) {
        _views->CreateExitView(*exit);
    }
    // Comes after the blocks are shown, because it links their views.
    LinkGum();
    _views->UpdateObstaclesView(true);
}

void LevelModelEditor::LinkGum() {
    Layer().ForEachFeature<GumFeatureModel>([this](GumFeatureModel& gum) { gum.Initialize(Layer()); });
    _views->LinkBlocks(true);
    _views->UpdateGumConnectors();
}

// Position and rotation are passed apart from the block, so a pose can be tested without changing
// it. Every cell must be on the field, free of obstacles and free of other blocks.
bool LevelModelEditor::Fits(const BlockModel& block, Tile position, int rotation) const {
    const FigureTiles cells = _gameplayConfig->GetFigure(block.Data().Figure()).GetRotation(rotation).Cells();
    return std::ranges::all_of(cells, [&](Tile cell) {
        const Tile tile = position.Add(cell.InvertY());
        return Level().HasCell(tile) && !Layer().Obstacles().contains(tile) && !BlockAt(tile, &block);
    });
}

// The result is not in the layer yet; adding it is up to the caller. Update works out its place
// against the level, which AddExitTile needs to read the direction.
std::shared_ptr<ExitModel> LevelModelEditor::MakeExit(Tile start, int color, int size) {
    auto exit = std::make_shared<ExitData>(Level().GetNextInstanceId(), start, color, size)->ToModel();
    exit->Update(Level());
    return exit;
}

void LevelModelEditor::RemoveExit(const ExitModel& exit) {
    _views->RemoveView(exit);
    Layer().RemoveExit(exit);
}

void LevelModelEditor::CreateExit(const ExitModel& like, std::span<const Tile> tiles) {
    if (tiles.empty()) {
        return;
    }
    // Only the first tile and the count are used, so the tiles must be consecutive: {5, 6} along a
    // side becomes start 5, size 2.
    const auto exit = MakeExit(tiles.front(), like.Data().Color(), int(tiles.size()));
    Layer().AddExit(exit);
    for (const auto& feature : like.Features()) {
        // A cast to a reference throws std::bad_cast if the record has no owner. Each copy gets
        // its own id and the new exit as owner.
        const auto& record = dynamic_cast<FeatureOwnerData&>(feature->Data());
        Layer().AddFeature(record.Clone(Level().GetNextInstanceId(), exit->ID())->ToModel());
    }
    _views->CreateExitView(*exit);
}

void LevelModelEditor::AddFeature(FeatureData& data) {
    const auto feature = data.ToModel();
    Layer().AddFeature(feature);
    _views->CreateFeatureView(*feature, true);
}

void LevelModelEditor::RemoveFeature(const std::shared_ptr<IFeature>& feature) {
    _views->RemoveView(*feature);
    Layer().RemoveFeature(feature);
}

void LevelModelEditor::UpdateFeaturesView(const BlockModel& block) {
    for (const auto& feature : block.Features()) {
        if (auto* view = _views->TryGetView<IEditorUpdatableFeatureView>(*feature)) {
            // The feature is initialized again before its view updates, so that the view draws
            // from current values.
            if (auto* initializable = dynamic_cast<IInitializableFeature*>(feature.get())) {
                initializable->Initialize(Layer());
            }
            view->OnEditorUpdate();
        }
    }
}

/// A lock counts the keys of the whole layer, so one block's edit may show on any other.
void LevelModelEditor::UpdateAllFeatureViews() {
    for (const auto& [id, block] : Layer().Blocks()) {
        UpdateFeaturesView(*block);
    }
}

} // namespace Game::LevelEditor
