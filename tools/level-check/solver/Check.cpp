/*
 * Decides whether a level is well formed and can be solved, and puts the answer into words. Check
 * goes from the cheap to the costly: the raw text, then the parsed records, then the models that
 * the game builds from them, and at last the solver. The checks between the review and the solver
 * throw a FormatError at a fault, so a later stage can rely on what an earlier one has
 * established.
 */
#include "tools/level-check/solver/Check.h"

#include "tools/level-check/solver/Document.h"

#include <set>

namespace LevelCheck {

using namespace Game;

namespace {

constexpr std::size_t LongestVerdict = 4096;

void CheckIds(const LevelData& level) {
    // One set serves blocks, exits and features of all layers, so a block in one layer may not
    // share its id with an exit in another.
    std::set<int> ids;
    const auto note = [&](const auto& records) {
        for (const auto& record : records) {
            if (!ids.insert(Require(record).ID()).second) {
                throw FormatError("id {} repeats", record->ID());
            }
        }
    };
    for (const auto& layer : level.Layers) {
        note(Require(layer).Blocks);
        note(layer->Exits);
        note(layer->Features);
    }
}

/// The reader leaves a missing or null "_timer" at 0 and takes a "Time" of 0 as it is, and each is then over as soon
/// as the clock runs: the bomb goes off, and the level is lost. Named by their place in the file, which the records
/// keep, since the file's review has already refused any element that the reader would drop.
void CheckClocks(const LevelData& level) {
    // Gathers the faults rather than throwing at the first, so that one run names every bad clock.
    // Layers count from 0 here, as in the file, but from 1 in the messages of ForEachLayer.
    std::vector<Fault> faults;
    if (level.Time <= 0) {
        faults.push_back(
            {"Time", fmt::format("{} seconds, so the level is lost as soon as its clock runs", level.Time)});
    }
    for (std::size_t layer = 0; layer < level.Layers.size(); ++layer) {
        const auto& features = level.Layers[layer]->Features;
        for (std::size_t index = 0; index < features.size(); ++index) {
            if (const auto* bomb = dynamic_cast<const BombFeatureData*>(features[index].get());
                bomb && bomb->Timer() <= 0) {
                faults.push_back({fmt::format("_layers[{}]._features[{}]", layer, index),
                                  "a bomb has no \"_timer\", so it goes off as soon as the clock runs"});
            }
        }
    }
    if (!faults.empty()) {
        throw FormatError("{}", Summarize(faults));
    }
}

/// The game takes a figure, a turn and a colour modulo their counts, which a designer never means.
void CheckIndexes(const LayerData& layer, const GameplayConfig& config) {
    const int figures = int(config.FigureConfigs().size());
    for (const auto& block : layer.Blocks) {
        // Comes before the rotation, whose limit is that of the figure: with a figure out of
        // range, the block would be measured against the wrong one.
        if (block->Figure() < 0 || block->Figure() >= figures) {
            throw FormatError("block {} has figure {}, but there are {}", block->ID(), block->Figure(), figures);
        }
        const int rotations = config.GetFigure(block->Figure()).RotationsCount();
        if (block->Rotation() < 0 || block->Rotation() >= rotations) {
            throw FormatError("block {} has rotation {}, but its figure has {}", block->ID(), block->Rotation(),
                              rotations);
        }
        // Safes are let off, as their colour is not looked at in CheckColours either.
        if (!Is<SafeData>(*block) && (block->Skin() < 0 || block->Skin() >= GameplayConstants::SkinCount)) {
            throw FormatError("block {} has colour {}, but there are {}", block->ID(), block->Skin(),
                              GameplayConstants::SkinCount);
        }
    }
    for (const auto& exit : layer.Exits) {
        if (exit->Color() < 0 || exit->Color() >= GameplayConstants::SkinCount) {
            throw FormatError("exit {} has colour {}, but there are {}", exit->ID(), exit->Color(),
                              GameplayConstants::SkinCount);
        }
    }
}

void CheckBlocks(const LevelModel& level, const LayerModel& layer) {
    if (layer.HasOnlySafes()) {
        throw FormatError("there is no block to clear");
    }
    for (const auto& [id, block] : layer.Blocks()) {
        for (const Tile tile : block->IterateAllBlockTiles(level.Config())) {
            if (!level.HasCell(tile)) {
                throw FormatError("block {} is off the board at {}", id, tile.ToString());
            }
            if (layer.Obstacles().contains(tile)) {
                throw FormatError("block {} overlaps an obstacle at {}", id, tile.ToString());
            }
            // The layer names one owner for a tile, so where two blocks share it, one of them
            // finds the other here.
            if (const auto owner = layer.TryGetBlock(tile); owner != block) {
                throw FormatError("blocks {} and {} overlap at {}", id, owner->ID(), tile.ToString());
            }
        }
    }
}

/// How many cells of the border an exit at this place could span: 0 when the place is not along the border.
int RoomAlongTheBorder(const ExitData& exit, const LevelModel& level) {
    // Grows a copy from size 1 until it no longer fits, and leaves the level's own exit alone. If
    // sizes 1 to 3 fit and 4 does not, the room is 3; if not even 1 fits, it is 0.
    const auto probe = std::make_shared<ExitData>(exit.ID(), exit.Position(), exit.Color(), 1);
    int room = 0;
    for (; room < GameplayConstants::MaxBoardSide; ++room, probe->ChangeSize(1)) {
        const auto model = probe->ToModel();
        model->Update(level);
        if (!model->FitsBoard(level)) {
            break;
        }
    }
    return room;
}

void CheckExitsAndMechanics(const LevelModel& level, const LayerModel& layer) {
    // Goes through the exits as the file has them and looks for each in the model: one that is
    // absent there was dropped on loading.
    for (const auto& exit : layer.GetLayerData().Exits) {
        if (layer.Exits().contains(exit->ID())) {
            continue;
        }
        // The room tells the two causes apart: an exit of size 4 where 2 would fit is too large,
        // while one with no room at all is in the wrong place.
        if (const int room = RoomAlongTheBorder(*exit, level); room > 0) {
            throw FormatError("exit {} has size {}, but the border has room for {} there, so the game drops it",
                              exit->ID(), exit->Size(), room);
        }
        throw FormatError("exit {} does not lie along the border, so the game drops it", exit->ID());
    }
    for (const auto& feature : layer.GetFeatures<IFeatureSlave>()) {
        const int owner = feature->OwnerID();
        // Mechanics of exits name an exit as their owner, the others a block. Dropped exits have
        // been reported by now, so an exit missing here was never in the layer's file data.
        if (!(std::dynamic_pointer_cast<IFeatureExit>(feature) ? layer.Exits().contains(owner)
                                                               : layer.HasBlock(owner))) {
            throw FormatError("mechanic {} has no owner {}", feature->ID(), owner);
        }
    }
}

/// The cells that the block spans along the exit.
int BreadthOf(const BlockModel& block, const ExitModel& exit, const GameplayConfig& config) {
    std::set<int> lines;
    for (const Tile cell : block.IterateAllBlockTilesLocal(config)) {
        // Cells in one line count once. For an exit whose offset is along x, the cells (0,0),
        // (0,1) and (1,1) have the columns 0 and 1, so the breadth is 2.
        lines.insert(exit.Offset().x != 0 ? cell.X : cell.Y);
    }
    return int(lines.size());
}

void CheckColours(const LayerModel& layer) {
    for (const auto& [id, block] : layer.Blocks()) {
        const auto takesIt = [&](const auto& entry) {
            const ExitModel& exit = *entry.second;
            // One and the same exit must take the block and be wide enough: a narrow exit of the
            // right colour and a wide one of another do not add up.
            return exit.Accepts(*block) && BreadthOf(*block, exit, layer.Config()) <= exit.Data().Size();
        };
        if (!Is<SafeModel>(*block) && std::ranges::none_of(layer.Exits(), takesIt)) {
            throw FormatError("colour {} has no exit wide enough for block {}", block->Data().Skin(), id);
        }
    }
}

/// Runs `check` on each layer, and puts the layer's number before what it finds.
template <class Layers, class Visit>
void ForEachLayer(const Layers& layers, const Visit& check) {
    for (std::size_t index = 0; index < layers.size(); ++index) {
        try {
            check(*layers[index]);
        } catch (const FormatError& fault) {
            // Throws the same type again with the layer in front, so that the checks themselves
            // need not know which layer they are given.
            throw FormatError("layer {}: {}", index + 1, fault.what());
        }
    }
}

void CheckLayers(const LevelModel& level) {
    if (level.Layers().empty()) {
        throw FormatError("there are no layers");
    }
    ForEachLayer(level.Layers(), [&](const LayerModel& layer) {
        CheckBlocks(level, layer);
        // Goes before the colours, which are matched against the exits that the model kept:
        // otherwise a dropped exit would show up as a colour without one.
        CheckExitsAndMechanics(level, layer);
        CheckColours(layer);
    });
}

std::string Summarize(const Solution& solution) {
    switch (solution.Result) {
    case Outcome::Solved:
        return fmt::format("solved in {} moves, {} of them set-up moves", solution.Moves.size(), solution.SetUpMoves());
    case Outcome::Unsolvable: return fmt::format("layer {}: there is no solution", solution.Layer + 1);
    case Outcome::GaveUp:
        return fmt::format("layer {}: gave up; no solution within the search's bound, but there may be one",
                           solution.Layer + 1);
    }
    return {};
}

} // namespace

Verdict Check(std::string_view json, const std::shared_ptr<const GameplayConfig>& config, SearchBounds bounds) {
    try {
        // The review comes before parsing, because the reader passes over some mistakes in
        // silence, and these could no longer be seen in the records.
        if (const auto faults = ReviewDocument(json); !faults.empty()) {
            return {.Text = Summarize(faults)};
        }
        const auto level = std::make_shared<LevelModel>();
        level->SetData(LevelData::Parse(json), 0);
        level->SetConfig(config);
        CheckClocks(level->GetLevelData());
        CheckIds(level->GetLevelData());
        // Must come before the layers are loaded and checked: the game wraps an index that is out
        // of range, and the models would then show a valid but unintended block.
        ForEachLayer(level->GetLevelData().Layers, [&](const LayerData& layer) { CheckIndexes(layer, *config); });
        level->LoadLayers();
        CheckLayers(*level);
        const Solution solution = Solve(*level, bounds);
        // Sound means solved: a search that gave up counts against the level just as a proof that
        // there is no solution does, and the text tells the two apart.
        return {solution.Result == Outcome::Solved, Summarize(solution), solution.Moves};
    } catch (const Error& error) {
        // The reader's own errors quote the file.
        return {.Text = Excerpt(error.what(), LongestVerdict)};
    }
}

// Gives, for instance, "layer 1, block 7 set-up: (2,3) (2,4)", with the layer counted from 1 and
// the cells in the order of the path.
std::string ToString(const Move& move) {
    std::string text =
        fmt::format("layer {}, block {}{}:", move.Layer + 1, move.BlockId, move.IsSetUp ? " set-up" : "");
    for (const Tile cell : move.Path) {
        text += fmt::format(" ({},{})", cell.X, cell.Y);
    }
    return text;
}

} // namespace LevelCheck
