/*
 * Answers neighbour questions from the constant direction tables and gives a tile its text and
 * file form.
 */
#include "kernel/Game.CoreKernel.Tintrove/Grid/Tile.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

template <std::size_t Count>
std::array<Tile, Count> Shifted(std::array<Tile, Count> tiles, Tile offset) {
    // The array came in by value, so the shared direction tables stay unchanged.
    for (Tile& tile : tiles) {
        tile = tile.Add(offset);
    }
    return tiles;
}

} // namespace

bool Tile::IsNeighbor(Tile other) const {
    // The difference must be one of the four unit steps; a tile is therefore not its own
    // neighbour, as (0, 0) is not among them.
    return std::ranges::count(Directions, other.Subtract(*this)) > 0;
}

std::array<Tile, 4> Tile::GetNeighbor() const {
    return Shifted(Directions, *this);
}

std::array<Tile, 8> Tile::GetAround() const {
    return Shifted(AroundDirections, *this);
}

std::string Tile::ToString() const {
    return fmt::format("x:{} y:{}", X, Y);
}

void Tile::Describe(Fields& field) {
    field("X", X);
    field("Y", Y);
}

} // namespace Game::CoreKernel::TintroveCore
