#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

/// An RGBA picture in memory, with premultiplied alpha and its bottom row first.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Bytes;

    static Bitmap ReadPng(const std::filesystem::path& file);
    void WritePng(const std::filesystem::path& file) const;

    /// The pixel at a screen position: (0, 0) is the bottom left.
    Color At(int x, int y) const;
};

} // namespace Engine
