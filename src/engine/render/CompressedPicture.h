#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// A picture in the block form that desktop graphics devices sample without unpacking it, in a quarter of the memory
/// of RGBA. Each 4 x 4 texels take 16 bytes: first the alpha, as two ends and three bits a texel that pick one of the
/// eight values from one end to the other (or, with the ends in rising order, six between them and 0 and 255), then
/// the colour, as two 5-6-5 ends and two bits a texel that pick an end or a third of the way between them.
///
/// The file is "TPC3", the width, the height and the number of levels as 32-bit little-endian numbers, then the
/// blocks of each level, the whole size first, each level's bottom row of blocks first. A block's texels run from
/// its bottom left, row by row.
class CompressedPicture {
public:
    static constexpr int BlockSide = 4;
    static constexpr std::size_t BlockBytes = 16;

    struct Level {
        int Width = 0;
        int Height = 0;
        std::vector<std::uint8_t> Blocks;
    };

    /// Premultiplied RGBA texels, bottom row first. Each of the `levels` - 1 smaller copies halves the one before,
    /// a texel being the mean of four, as a graphics device makes them.
    static CompressedPicture Encode(int width, int height, std::span<const std::uint8_t> texels, int levels);
    /// Throws a `FormatError` for anything but a whole, well-formed file.
    static CompressedPicture Read(const std::filesystem::path& file);
    /// The whole file, as `Read` takes it.
    std::string Bytes() const;

    int Width() const { return _levels.front().Width; }
    int Height() const { return _levels.front().Height; }
    const std::vector<Level>& Levels() const { return _levels; }

private:
    /// Only `Encode` and `Read` make one, so that there is always a level.
    CompressedPicture() = default;

    std::vector<Level> _levels;
};

/// Packs 16 premultiplied RGBA texels, from the bottom left row by row, into a block.
std::array<std::uint8_t, CompressedPicture::BlockBytes> EncodeBlock(std::span<const std::uint8_t, 64> texels);

} // namespace Engine
