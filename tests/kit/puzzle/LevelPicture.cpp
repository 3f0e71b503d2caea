/*
 * Turns layers drawn as text into level data. The outer ring of characters holds the exits and the
 * inside holds the cells, where equal marks form one block, '#' is an obstacle and '.' is empty.
 * `DrawLevel` sets the size, the time and the first free id before any layer is read, since the
 * reader relies on them for coordinates and new ids. All layers share that size and that id
 * counter.
 */
#include "tests/kit/puzzle/LevelPicture.h"

namespace Kit {

using namespace Game;
using namespace Game::CoreKernel::TintroveCore;

namespace {

/// Above the codes of the letters.
constexpr int FirstFreeId = 200;

class LayerReader {
public:
    // Making a reader already appends a layer to the level, so one reader is made for each
    // picture.
    LayerReader(const LayerPicture& picture, LevelData& level)
        : _picture(picture), _level(level), _layer(level.AddLayer()) {}

    void Read() {
        OrderedMap<char, std::vector<Tile>> marks;
        for (int row = 1; row <= _level.Height; ++row) {
            for (int column = 1; column <= _level.Width; ++column) {
                // Cells are gathered from the top row down and from left to right; `AddBlock` and
                // `FigureOf` rely on that order.
                marks[At(At(_picture.Rows, row), column)].push_back(TileAt(column, row));
            }
        }
        for (const auto& [mark, tiles] : marks) {
            if (mark == '#') {
                _layer.Obstacles = tiles;
            } else if (mark != '.') {
                AddBlock(mark, tiles);
            }
        }
        // The walks run the way tile coordinates grow: left to right along the top and bottom,
        // upwards along the left and right. An exit therefore starts at its lowest tile. The
        // corners are not visited.
        AddExits({1, 0}, {1, 0}, _level.Width);
        AddExits({1, _level.Height + 1}, {1, 0}, _level.Width);
        AddExits({0, _level.Height}, {0, -1}, _level.Height);
        AddExits({_level.Width + 1, _level.Height}, {0, -1}, _level.Height);
    }

private:
    Tile TileAt(int column, int row) const {
        // Rows count downwards and tiles upwards, with the origin near the middle. On a board of 4
        // by 4, column 1 of row 1 is tile (-2, 1) and column 4 of row 4 is (1, -2).
        return {column - 1 - _level.Width / 2, _level.Height - row - _level.Height / 2};
    }

    int NewId() { return ++_level.maxInstanceId; }

    std::vector<std::string> NotesOf(char mark) const {
        for (const std::string& note : Split(_picture.Notes, ' ')) {
            if (note.starts_with(mark)) {
                return Split(note.substr(1), ':');
            }
        }
        // One blank part, so that a block without a note still has a `notes[0]`, which falls back
        // to 0, and gets no mechanics.
        return {""};
    }

    static std::pair<int, int> FigureOf(const std::vector<Tile>& cells) {
        const auto config = Assets::Load<GameplayConfig>(GameplayConfig::DefaultAddress);
        for (int figure = 0; figure < std::ssize(config->FigureConfigs()); ++figure) {
            for (int rotation = 0; rotation < config->GetFigure(figure).RotationsCount(); ++rotation) {
                // Compares in order, so a rotation matches when it lists its cells in the reading
                // order of the picture.
                if (std::ranges::equal(config->GetFigure(figure).GetRotation(rotation).Cells(), cells)) {
                    return {figure, rotation};
                }
            }
        }
        throw ArgumentError("The picture holds a shape that no figure has");
    }

    void AddBlock(char mark, std::vector<Tile> tiles) {
        // The corner of the block's bounding box, leftmost column and top row, which need not be a
        // cell of the block. Cells (0, 1), (-1, 0) and (0, 0) give (-1, 1).
        const Tile position{std::ranges::min(tiles, {}, &Tile::X).X, tiles.front().Y};
        if (mark == '$') {
            _layer.Blocks.push_back(std::make_shared<SafeData>(mark, position, tiles.size() > 1));
            return;
        }
        for (Tile& tile : tiles) {
            // Makes the cells relative to that corner, with rows counted downwards as in the
            // figures: the three cells above become (1, 0), (0, 1) and (1, 1).
            tile = tile.Subtract(position).InvertY();
        }
        const auto [figure, rotation] = FigureOf(tiles);
        const auto notes = NotesOf(mark);
        _layer.Blocks.push_back(
            std::make_shared<BlockData>(mark, position, figure, ParseInt(notes[0]).value_or(0), rotation));
        // The note "a3:lock:freeze5" gives block 'a' the number 3, then a lock and a freeze of 5.
        for (std::size_t index = 1; index < notes.size(); ++index) {
            _layer.Features.push_back(MechanicOf(notes[index], mark, tiles));
        }
    }

    std::shared_ptr<FeatureData> MechanicOf(const std::string& note, int owner, const std::vector<Tile>& cells) {
        if (note == "lock") {
            return std::make_shared<LockFeatureData>(NewId(), owner);
        }
        if (note == "key") {
            return std::make_shared<KeyFeatureData>(NewId(), owner);
        }
        if (note == "gum") {
            auto gum = std::make_shared<GumFeatureData>(NewId(), owner);
            // The cells arrive already relative to the block's position.
            std::ranges::for_each(cells, std::bind_front(&GumFeatureData::AddTile, gum));
            return gum;
        }
        // "freeze12" gives 12. A note without a digit makes `substr` throw.
        const int amount = std::stoi(note.substr(note.find_first_of("0123456789")));
        if (note.starts_with("freeze")) {
            return std::make_shared<FreezeFeatureData>(NewId(), owner, amount);
        }
        return std::make_shared<BombFeatureData>(NewId(), owner, amount);
    }

    /// Walks one side in the direction in which exits run; `place` and `step` are in columns and rows.
    void AddExits(Vec2i place, Vec2i step, int length) {
        // Starting from a blank keeps an exit from continuing one on the side walked before.
        for (char previous = ' '; length-- > 0; place += step) {
            const char mark = At(At(_picture.Rows, place.y), place.x);
            // A run of equal marks is one exit: "22 2" makes one of size 2 and another of size 1.
            // Two exits of the same mark need a blank between them.
            if (mark != ' ' && mark == previous) {
                _layer.Exits.back()->ChangeSize(1);
            } else if (mark != ' ') {
                // A digit stands for its own value, so '3' gives 3, while '*' takes the last skin.
                const int colour = mark == '*' ? GameplayConstants::SkinCount - 1 : mark - '0';
                _layer.Exits.push_back(std::make_shared<ExitData>(NewId(), TileAt(place.x, place.y), colour, 1));
                if (mark == '*') {
                    _layer.Features.push_back(
                        std::make_shared<FreeExitFeatureData>(NewId(), _layer.Exits.back()->ID()));
                }
            }
            previous = mark;
        }
    }

    const LayerPicture& _picture;
    LevelData& _level;
    LayerData& _layer;
};

} // namespace

std::shared_ptr<LevelData> DrawLevel(const std::vector<LayerPicture>& layers, int seconds) {
    auto level = std::make_shared<LevelData>();
    // `NewId` counts up before it returns, so the first id given out is 201. Blocks use their
    // mark's character code as id, which stays below that.
    level->maxInstanceId = FirstFreeId;
    level->Time = seconds;
    // The ring of exits takes one character at either end: eight rows make a board six cells high.
    level->Height = int(At(layers, 0).Rows.size()) - 2;
    level->Width = int(At(layers[0].Rows, 0).size()) - 2;
    for (const LayerPicture& layer : layers) {
        LayerReader(layer, *level).Read();
    }
    return level;
}

} // namespace Kit
