/*
 * Converts a figure's rotation between its stored flat array and the map or tile list used
 * elsewhere, with IndexOf as the single place that knows the layout.
 */
#include "kernel/Game.CoreKernel.Tintrove/Config/FigureConfig.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

constexpr int Width = GameplayConstants::MaxBlockWidth;
constexpr int Height = GameplayConstants::MaxBlockHeight;

} // namespace

std::size_t FigureFormConfig::IndexOf(int cx, int cy) {
    // Counts back from the end: in a 3 by 3 box (0, 0) is element 8, (2, 0) is 6 and (0, 1) is 5.
    return Width * Height - 1 - (Width * cy + cx);
}

FigureMap FigureFormConfig::Map() const {
    FigureMap map{};
    for (const Tile cell : Cells()) {
        map[cell.X][cell.Y] = true;
    }
    return map;
}

void FigureFormConfig::SetMap(const FigureMap& map) {
    for (int cy = 0; cy < Height; ++cy) {
        for (int cx = 0; cx < Width; ++cx) {
            _linearMap[IndexOf(cx, cy)] = map[cx][cy];
        }
    }
}

FigureTiles FigureFormConfig::Cells() const {
    FigureTiles cells;
    for (int cy = 0; cy < Height; ++cy) {
        for (int cx = 0; cx < Width; ++cx) {
            if (_linearMap[IndexOf(cx, cy)]) {
                cells.push_back({cx, cy});
            }
        }
    }
    return cells;
}

const FigureFormConfig& FigureConfig::GetRotation(int index) const {
    // With four rotations, 5 gives rotation 1 and -4 gives 0, but -1 throws.
    return AtWrapped(_rotations, index);
}

} // namespace Game::CoreKernel::TintroveCore
