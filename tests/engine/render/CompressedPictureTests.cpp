/*
 * Checks the block encoder against a decoder written here apart from it, then the chain of smaller
 * copies and the file form. Texels go through EncodeBlock or CompressedPicture::Encode into
 * 16-byte blocks of 4 x 4, and Decode brings them back to be compared within a bound, since the
 * packing loses detail. The file test writes one picture, reads it back, then damages its bytes
 * one way at a time and expects Read to throw.
 */
#include "engine/render/CompressedPicture.h"

#include "engine/core/Errors.h"
#include "tests/kit/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace Engine {
namespace {

using Texel = std::array<int, 4>;
using Block = std::array<Texel, 16>;

/// How a graphics device reads a block, written from the description of the form.
Block Decode(const std::uint8_t* block) {
    // The least significant byte comes first, so the loop starts from the last one: bytes 0x34,
    // 0x12 give 0x1234.
    const auto bits = [&](int first, int count) {
        std::uint64_t value = 0;
        for (int i = count - 1; i >= 0; --i) {
            value = value << 8 | block[first + i];
        }
        return value;
    };
    const int a0 = block[0];
    const int a1 = block[1];
    std::array<int, 8> alphas{a0, a1};
    // The order of the two ends picks the mode. With a0 greater there are six steps in sevenths;
    // otherwise there are four in fifths, and slots 6 and 7 hold 0 and 255. For ends 255 and 0,
    // slot 2 is 6 * 255 / 7 = 218.
    for (int i = 1; i < (a0 > a1 ? 7 : 5); ++i) {
        alphas[i + 1] = a0 > a1 ? ((7 - i) * a0 + i * a1) / 7 : ((5 - i) * a0 + i * a1) / 5;
    }
    if (a0 <= a1) {
        alphas[6] = 0;
        alphas[7] = 255;
    }
    const auto expand = [](std::uint64_t packed) {
        const int r = int(packed >> 11 & 31);
        const int g = int(packed >> 5 & 63);
        const int b = int(packed & 31);
        // The top bits are repeated at the bottom so that a full channel stays full: 31 becomes
        // 248 | 7 = 255.
        return std::array{r << 3 | r >> 2, g << 2 | g >> 4, b << 3 | b >> 2};
    };
    const auto c0 = expand(bits(8, 2));
    const auto c1 = expand(bits(10, 2));
    std::array<std::array<int, 3>, 4> colours{c0, c1};
    for (int c = 0; c < 3; ++c) {
        // Unlike the alphas, the colours are split in thirds whichever end is the larger.
        colours[2][c] = (2 * c0[c] + c1[c]) / 3;
        colours[3][c] = (c0[c] + 2 * c1[c]) / 3;
    }
    Block texels;
    for (int t = 0; t < 16; ++t) {
        // Texel 0 sits in the lowest bits. Sixteen indices of 2 bits fill the last four bytes, and
        // sixteen of 3 bits fill the six after the alpha ends.
        const auto& colour = colours[bits(12, 4) >> (2 * t) & 3];
        texels[t] = {colour[0], colour[1], colour[2], alphas[bits(2, 6) >> (3 * t) & 7]};
    }
    return texels;
}

std::array<std::uint8_t, 64> Bytes(const Block& block) {
    std::array<std::uint8_t, 64> bytes;
    for (int t = 0; t < 64; ++t) {
        bytes[t] = std::uint8_t(block[t / 4][t % 4]);
    }
    return bytes;
}

// Takes the worst single channel rather than an average, so one bad texel cannot hide among
// fifteen good ones.
int LargestError(const Block& from, const Block& to) {
    int largest = 0;
    for (int t = 0; t < 16; ++t) {
        for (int c = 0; c < 4; ++c) {
            largest = std::max(largest, std::abs(from[t][c] - to[t][c]));
        }
    }
    return largest;
}

Block Make(const std::function<Texel(int x, int y)>& texel) {
    Block block;
    for (int t = 0; t < 16; ++t) {
        block[t] = texel(t % 4, t / 4);
    }
    return block;
}

TEST(CompressedPicture, BlocksComeBackWithinTheirBound) {
    constexpr Texel ink{58, 42, 77, 255};
    constexpr Texel cream{255, 244, 220, 255};
    constexpr Texel red{232, 80, 58, 255};
    // Premultiplied, as the pages are: a faded texel is darker.
    const auto faded = [](const Texel& texel, float share) {
        return Texel{int(texel[0] * share), int(texel[1] * share), int(texel[2] * share), int(texel[3] * share)};
    };
    // Each bound is in steps of 255. Flat red cannot come back exactly, as the 5-bit values
    // nearest to 232 expand to 231 and 239.
    const std::tuple<const char*, Block, int> cases[] = {
        {"flat", Make([&](int, int) { return red; }), 2},
        {"transparent", Make([](int, int) { return Texel{}; }), 0},
        {"half alpha", Make([&](int, int) { return faded(cream, 0.5f); }), 2},
        {"two-colour edge", Make([&](int x, int) { return x < 2 ? ink : cream; }), 4},
        {"outline in the fill's hue, then nothing", Make([&](int x, int y) {
             // This is half of red in each channel. With ends at 0 and 232 the thirds fall at 77
             // and 154, at least 38 away from 116, so ends placed on the outermost colours would
             // miss the bound.
             const Texel outline{116, 40, 29, 255};
             return std::array{Texel{}, outline, outline, red}[(x + y) % 4];
         }),
         28}, // Three steps on one line, where four evenly spaced colours cannot hit the middle one.
        {"soft gradient", Make([&](int x, int y) { return faded(cream, 0.7f + 0.04f * float(x + y)); }), 12},
        {"smoothed edge", Make([&](int x, int) { return faded(red, std::array{0.f, 0.4f, 1.f, 1.f}[x]); }), 12},
    };
    for (const auto& [name, block, bound] : cases) {
        const auto packed = EncodeBlock(Bytes(block));
        EXPECT_LE(LargestError(block, Decode(packed.data())), bound) << name;
    }
}

TEST(CompressedPicture, LevelsRunFromTheBottomLeftAndHalveTheOneBefore) {
    // Blue at the bottom left, red elsewhere, in 8 x 8 texels, bottom row first.
    std::vector<std::uint8_t> texels;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool blue = x < 4 && y < 4;
            texels.insert(texels.end(), {std::uint8_t(blue ? 0 : 255), 0, std::uint8_t(blue ? 255 : 0), 255});
        }
    }
    // Four levels take the picture down to a single texel: 8, 4, 2 and 1 wide.
    const CompressedPicture picture = CompressedPicture::Encode(8, 8, texels, 4);
    ASSERT_EQ(picture.Levels().size(), 4U);
    const auto at = [&](std::size_t level, int x, int y) {
        const CompressedPicture::Level& copy = picture.Levels()[level];
        // Rounds the blocks in a row up, so that a copy 2 texels wide still has (2 + 3) / 4 = 1.
        const int block = y / 4 * ((copy.Width + 3) / 4) + x / 4;
        return Decode(&copy.Blocks[block * CompressedPicture::BlockBytes])[y % 4 * 4 + x % 4];
    };

    constexpr Texel blue{0, 0, 255, 255};
    constexpr Texel red{255, 0, 0, 255};
    // The last level blends one blue quarter with three red ones: 255 * 3 / 4 is about 191 and 255
    // / 4 about 64.
    const std::tuple<std::size_t, int, int, Texel> cases[] = {
        {0, 0, 0, blue}, {0, 7, 0, red}, {0, 0, 7, red},  {0, 7, 7, red}, {1, 1, 1, blue},
        {1, 2, 1, red},  {1, 1, 2, red}, {2, 0, 0, blue}, {2, 1, 0, red}, {3, 0, 0, {191, 0, 64, 255}},
    };
    for (const auto& [level, x, y, colour] : cases) {
        EXPECT_EQ(picture.Levels()[level].Width, 8 >> level);
        const Texel texel = at(level, x, y);
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(texel[c], colour[c], 4) << "level " << level << " at " << x << ", " << y;
        }
    }
}

TEST(CompressedPicture, ReadGivesBackWhatWasWrittenAndRefusesAnyOtherFile) {
    const Kit::TemporaryFolder folder;
    const std::filesystem::path file = folder.GetPath() / "page.tpc";
    const std::vector<std::uint8_t> texels(12 * 8 * 4, 200);
    const CompressedPicture written = CompressedPicture::Encode(12, 8, texels, 3);
    const std::string whole = written.Bytes();
    folder.Write("page.tpc", whole);

    const CompressedPicture read = CompressedPicture::Read(file);
    ASSERT_EQ(read.Levels().size(), 3U);
    for (std::size_t level = 0; level < 3; ++level) {
        EXPECT_EQ(read.Levels()[level].Width, written.Levels()[level].Width);
        EXPECT_EQ(read.Levels()[level].Height, written.Levels()[level].Height);
        EXPECT_EQ(read.Levels()[level].Blocks, written.Levels()[level].Blocks);
    }

    // Overwrites bytes in place and keeps the length, so that the changed field is at fault and
    // not the size of the file.
    const auto with = [&](std::size_t at, std::string_view bytes) {
        return whole.substr(0, at) + std::string(bytes) + whole.substr(std::min(whole.size(), at + bytes.size()));
    };
    // A 12 x 8 picture halves to 6 x 4, 3 x 2 and 1 x 1, which allows four levels at most; the
    // last case claims five.
    const std::pair<const char*, std::string> damaged[] = {
        {"empty", ""},
        {"cut short", whole.substr(0, whole.size() - 1)},
        {"cut in its header", whole.substr(0, 10)},
        {"too long", whole + "x"},
        {"another form", with(0, "TPC1")},
        {"no width", with(4, std::string(4, '\0'))},
        {"too high", with(8, "\xff\xff\xff\x7f")},
        {"more levels than halvings", with(12, "\x05")},
    };
    for (const auto& [name, bytes] : damaged) {
        folder.Write("page.tpc", bytes);
        EXPECT_THROW(CompressedPicture::Read(file), FormatError) << name;
    }
    // An absent file gives the same kind of error as a damaged one, so a caller has one thing to
    // catch.
    EXPECT_THROW(CompressedPicture::Read(folder.GetPath() / "gone.tpc"), FormatError);
}

} // namespace
} // namespace Engine
