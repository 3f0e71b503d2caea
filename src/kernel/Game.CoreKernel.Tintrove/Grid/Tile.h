#pragma once

#include "foundation/Core.Common/Common.h"

namespace Game::CoreKernel::TintroveCore {

enum class QuorlDirection { Top, Right, Down, Left };

/// A cell of the board: X to the right, Y upwards, (0, 0) in the middle. Sums wrap, since tiles come from files.
struct Tile {
    int X = 0;
    int Y = 0;

    static const Tile Zero;
    /// By `QuorlDirection`.
    static const std::array<Tile, 4> Directions;
    /// Clockwise from the top.
    static const std::array<Tile, 8> AroundDirections;

    static Tile Direction(QuorlDirection direction) { return Directions[std::size_t(direction)]; }

    constexpr Tile Add(Tile other) const { return {WrappingAdd(X, other.X), WrappingAdd(Y, other.Y)}; }
    constexpr Tile Subtract(Tile other) const { return {WrappingSubtract(X, other.X), WrappingSubtract(Y, other.Y)}; }
    constexpr Tile Scale(int factor) const { return {WrappingMultiply(X, factor), WrappingMultiply(Y, factor)}; }
    constexpr Tile InvertY() const { return {X, WrappingSubtract(0, Y)}; }

    Tile Neighbor(int direction) const { return Add(At(Directions, direction)); }
    /// Side by side; a corner does not count.
    bool IsNeighbor(Tile other) const;
    std::array<Tile, 4> GetNeighbor() const;
    std::array<Tile, 8> GetAround() const;

    Vec2i ToVector2Int() const { return {X, Y}; }
    std::string ToString() const;

    void Describe(Fields& field);

    bool operator==(const Tile&) const = default;
};

inline constexpr Tile Tile::Zero;
inline constexpr std::array<Tile, 4> Tile::Directions = {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
inline constexpr std::array<Tile, 8> Tile::AroundDirections = {
    {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

} // namespace Game::CoreKernel::TintroveCore

template <>
struct std::hash<Game::CoreKernel::TintroveCore::Tile> {
    std::size_t operator()(Game::CoreKernel::TintroveCore::Tile tile) const noexcept {
        return 16337u + 31u * std::uint32_t(tile.X) + std::uint32_t(tile.Y);
    }
};
