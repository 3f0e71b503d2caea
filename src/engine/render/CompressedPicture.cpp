/*
 * Turns RGBA texels into 16-byte blocks, level by level, and stores or loads them behind a 16-byte
 * header. `Encode` halves the texels for each smaller level and cuts every level into 4 x 4
 * blocks, which `EncodeBlock` packs one at a time. Colour and alpha are searched apart, but in the
 * same manner: a step proposes two ends, `FitColour` or `FitAlpha` gives each texel its nearest
 * pick and sums the squared error, and a proposal replaces the best so far only if its error is
 * lower. `Bytes` and `Read` must agree on the header's layout and on `BlockCount`, since `Read`
 * works out the file's exact length from them.
 */
#include "engine/render/CompressedPicture.h"

#include "engine/core/Errors.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <limits>
#include <numeric>
#include <optional>

namespace Engine {
namespace {

constexpr std::array<char, 4> Magic{'T', 'P', 'C', '3'};
// Four bytes of `Magic`, then width, height and level count at offsets 4, 8 and 12.
constexpr std::size_t HeaderBytes = 16;
constexpr int Texels = 16;
/// Larger than any picture a device takes.
constexpr std::uint32_t LargestSide = 16384;

using Rgb = std::array<float, 3>;
/// Above this squared error, a mean of four a channel, a block of colour is worth a dearer search.
constexpr float RoughError = Texels * 3 * 4 * 4;

/// A colour end, in five bits of red, six of green and five of blue.
using Quantised = std::array<int, 3>;
// The highest value of each channel, used both as the scale when rounding and as the upper bound
// for single steps.
constexpr Quantised Steps{31, 63, 31};

// Repeats the top bits in the low ones, so that the range runs fully from 0 to 255: five-bit 31
// gives 248 | 7 = 255, and 16 gives 128 | 4 = 132.
Rgb Expand(const Quantised& end) {
    return {float(end[0] << 3 | end[0] >> 2), float(end[1] << 2 | end[1] >> 4), float(end[2] << 3 | end[2] >> 2)};
}

// Rounds to the nearest step: 128 in red is 128 * 31 / 255 = 15.56, so 16. The clamp is needed
// because ends solved by least squares can lie outside 0 to 255.
Quantised Quantise(const Rgb& colour) {
    Quantised end;
    for (int c = 0; c < 3; ++c) {
        end[c] = std::clamp(int(std::lround(colour[c] * Steps[c] / 255.f)), 0, Steps[c]);
    }
    return end;
}

std::uint16_t Packed(const Quantised& end) {
    return std::uint16_t(end[0] << 11 | end[1] << 5 | end[2]);
}

float Distance(const Rgb& a, const Rgb& b) {
    const float r = a[0] - b[0];
    const float g = a[1] - b[1];
    const float bl = a[2] - b[2];
    return r * r + g * g + bl * bl;
}

/// The share of the first end in each of the four colours that a texel can pick.
constexpr std::array<float, 4> ColourShares{1, 0, 2 / 3.f, 1 / 3.f};

// Two ends with the picks that suit them. A pick indexes `ColourShares`, so 0 is the first end, 1
// the second, 2 is two thirds of the first and 3 one third. The error is summed over all texels
// and channels on the 0 to 255 scale.
struct ColourFit {
    Quantised First{};
    Quantised Second{};
    std::array<std::uint8_t, Texels> Picks{};
    float Error = std::numeric_limits<float>::max();
};

// Measures against the ends after rounding and expansion, so errors from different searches can be
// compared directly. Picks start at 0 and change only for a strictly nearer colour, so a tie goes
// to the lower index.
ColourFit FitColour(const Quantised& first, const Quantised& second, const std::array<Rgb, Texels>& texels) {
    ColourFit fit{.First = first, .Second = second, .Error = 0};
    const Rgb a = Expand(first);
    const Rgb b = Expand(second);
    std::array<Rgb, 4> palette;
    for (int i = 0; i < 4; ++i) {
        for (int c = 0; c < 3; ++c) {
            palette[i][c] = a[c] * ColourShares[i] + b[c] * (1 - ColourShares[i]);
        }
    }
    for (int t = 0; t < Texels; ++t) {
        float nearest = Distance(texels[t], palette[0]);
        for (std::uint8_t i = 1; i < 4; ++i) {
            if (const float distance = Distance(texels[t], palette[i]); distance < nearest) {
                nearest = distance;
                fit.Picks[t] = i;
            }
        }
        fit.Error += nearest;
    }
    return fit;
}

/// The ends that suit the picks best, by least squares.
std::optional<std::pair<Rgb, Rgb>> SolveColourEnds(const ColourFit& fit, const std::array<Rgb, Texels>& texels) {
    // Each texel should equal share * first + (1 - share) * second. These sums are the normal
    // equations of that system; the 2 x 2 matrix is the same for all three channels, and only the
    // right-hand sides `ax` and `bx` differ.
    float aa = 0;
    float ab = 0;
    float bb = 0;
    Rgb ax{};
    Rgb bx{};
    for (int t = 0; t < Texels; ++t) {
        const float share = ColourShares[fit.Picks[t]];
        aa += share * share;
        ab += share * (1 - share);
        bb += (1 - share) * (1 - share);
        for (int c = 0; c < 3; ++c) {
            ax[c] += share * texels[t][c];
            bx[c] += (1 - share) * texels[t][c];
        }
    }
    const float determinant = aa * bb - ab * ab;
    // When all texels pick the same colour, the two ends can't be told apart and the determinant
    // is zero: with every share 1, aa is 16 while ab and bb are 0. Dividing would give meaningless
    // ends.
    if (std::abs(determinant) < 1e-3f) {
        return std::nullopt;
    }
    std::pair<Rgb, Rgb> ends;
    for (int c = 0; c < 3; ++c) {
        ends.first[c] = (bb * ax[c] - ab * bx[c]) / determinant;
        ends.second[c] = (aa * bx[c] - ab * ax[c]) / determinant;
    }
    return ends;
}

/// The ends for the best way of sharing the texels, in their order along `axis`, among the four colours, each way
/// solved by least squares. Better than the line's ends where the texels lie off one line, as where an outline meets
/// two fills, and dearer.
ColourFit FitBestShare(const std::array<Rgb, Texels>& texels, const Rgb& axis) {
    std::array<int, Texels> order;
    std::iota(order.begin(), order.end(), 0);
    const auto along = [&](int t) { return texels[t][0] * axis[0] + texels[t][1] * axis[1] + texels[t][2] * axis[2]; };
    // Ties keep the texels' order, so that a picture always comes out the same.
    std::ranges::sort(order, [&](int a, int b) { return std::pair(along(a), a) < std::pair(along(b), b); });
    // Running sums in sorted order, so that the sum of any stretch of texels is one subtraction
    // and each split below costs the same whatever its size.
    std::array<Rgb, Texels + 1> sums{};
    for (int i = 0; i < Texels; ++i) {
        for (int c = 0; c < 3; ++c) {
            sums[i + 1][c] = sums[i][c] + texels[order[i]][c];
        }
    }
    float bestScore = std::numeric_limits<float>::max();
    std::pair<Rgb, Rgb> bestEnds;
    // The first `i` texels take the first end, up to `j` two thirds of it, up to `k` one third, and the rest the
    // second.
    for (int i = 0; i <= Texels; ++i) {
        // With i <= j <= k from 0 to 16 there are 969 splits, which is why `EncodeColour` calls
        // this for rough blocks only.
        for (int j = i; j <= Texels; ++j) {
            for (int k = j; k <= Texels; ++k) {
                const float twoThirds = float(j - i);
                const float oneThird = float(k - j);
                // The squared shares summed by group. For i, j, k = 4, 8, 12, aa is 4 + 16/9 + 4/9
                // = 6.22, bb is the same, and ab is 8 * 2/9 = 1.78.
                const float aa = float(i) + twoThirds * 4 / 9 + oneThird / 9;
                const float bb = float(Texels - k) + oneThird * 4 / 9 + twoThirds / 9;
                const float ab = (twoThirds + oneThird) * 2 / 9;
                const float determinant = aa * bb - ab * ab;
                // Skips splits that give all texels one colour. Others always remain, such as i =
                // j = k = 8 with a determinant of 64, so `bestEnds` is set by the end.
                if (determinant < 1e-3f) {
                    continue;
                }
                float score = 0;
                std::pair<Rgb, Rgb> ends;
                for (int c = 0; c < 3; ++c) {
                    const float first = sums[i][c];
                    const float second = sums[j][c] - sums[i][c];
                    const float third = sums[k][c] - sums[j][c];
                    const float last = sums[Texels][c] - sums[k][c];
                    const float ax = first + second * 2 / 3 + third / 3;
                    const float bx = last + third * 2 / 3 + second / 3;
                    const float a = (bb * ax - ab * bx) / determinant;
                    const float b = (aa * bx - ab * ax) / determinant;
                    ends.first[c] = a;
                    ends.second[c] = b;
                    // The squared error, short of the sum of the texels' squares, which every way shares.
                    score += aa * a * a + 2 * ab * a * b + bb * b * b - 2 * (a * ax + b * bx);
                }
                if (score < bestScore) {
                    bestScore = score;
                    bestEnds = ends;
                }
            }
        }
    }
    // The score was for unrounded ends and a fixed split. Fitting again after rounding lets each
    // texel choose its nearest colour and yields an error that the caller can compare.
    return FitColour(Quantise(bestEnds.first), Quantise(bestEnds.second), texels);
}

/// For one channel's value, the two ends whose third of the way from the first lands nearest to it.
template <int Bits>
std::array<std::pair<int, int>, 256> SingleValueEnds() {
    // Tries every pair for every value, about a million for six bits, so the callers keep the
    // tables. With five bits, value 5 gets ends 0 and 2, which expand to 0 and 16 and give 5.33;
    // the nearest single end, 8, would be off by 3. The first pair found wins a tie.
    constexpr int count = 1 << Bits;
    const auto expand = [](int q) { return Bits == 5 ? q << 3 | q >> 2 : q << 2 | q >> 4; };
    std::array<std::pair<int, int>, 256> table;
    for (int value = 0; value < 256; ++value) {
        float nearest = std::numeric_limits<float>::max();
        for (int a = 0; a < count; ++a) {
            for (int b = 0; b < count; ++b) {
                const float error = std::abs((2 * expand(a) + expand(b)) / 3.f - value);
                if (error < nearest) {
                    nearest = error;
                    table[value] = {a, b};
                }
            }
        }
    }
    return table;
}

// A block of one colour has no line to fit, and rounding the colour to a single end would lose
// precision. The tables choose each channel's ends separately, so that pick 2 lands near the
// colour in all three at once. They are built on the first call and then shared.
ColourFit EncodeFlatColour(const std::array<std::uint8_t, 3>& colour, const std::array<Rgb, Texels>& texels) {
    static const auto fiveBits = SingleValueEnds<5>();
    static const auto sixBits = SingleValueEnds<6>();
    const auto& red = fiveBits[colour[0]];
    const auto& green = sixBits[colour[1]];
    const auto& blue = fiveBits[colour[2]];
    return FitColour({red.first, green.first, blue.first}, {red.second, green.second, blue.second}, texels);
}

/// The ends of the line through the texels, then ends fitted to the picks they make, and for a rough block the best
/// sharing of its texels; then single steps of the ends' channels while they lower the error, of which a third round
/// seldom finds anything.
ColourFit EncodeColour(const std::array<Rgb, Texels>& texels) {
    Rgb mean{};
    for (const Rgb& texel : texels) {
        for (int c = 0; c < 3; ++c) {
            mean[c] += texel[c] / Texels;
        }
    }
    // Sums of products about the mean, left undivided since only their direction matters. The
    // matrix is symmetric, so six entries are enough.
    std::array<float, 6> covariance{}; // rr rg rb gg gb bb
    for (const Rgb& texel : texels) {
        const Rgb d{texel[0] - mean[0], texel[1] - mean[1], texel[2] - mean[2]};
        covariance[0] += d[0] * d[0];
        covariance[1] += d[0] * d[1];
        covariance[2] += d[0] * d[2];
        covariance[3] += d[1] * d[1];
        covariance[4] += d[1] * d[2];
        covariance[5] += d[2] * d[2];
    }
    // Starting from the channel that varies most, so as never to start square to the line.
    const std::array<float, 3> spread{covariance[0], covariance[3], covariance[5]};
    const auto widest = std::ranges::max_element(spread) - spread.begin();
    Rgb axis{widest == 0 ? 1.f : 0.f, widest == 1 ? 1.f : 0.f, widest == 2 ? 1.f : 0.f};
    // Multiplying by the covariance again and again turns the axis towards the direction in which
    // the texels vary most. Scaling the largest component back to 1 each time keeps the numbers in
    // range, and an early break leaves the last usable axis, so the length below is never zero.
    for (int step = 0; step < 8; ++step) {
        const Rgb next{covariance[0] * axis[0] + covariance[1] * axis[1] + covariance[2] * axis[2],
                       covariance[1] * axis[0] + covariance[3] * axis[1] + covariance[4] * axis[2],
                       covariance[2] * axis[0] + covariance[4] * axis[1] + covariance[5] * axis[2]};
        const float length = std::max({std::abs(next[0]), std::abs(next[1]), std::abs(next[2])});
        if (length < 1e-6f) {
            break;
        }
        axis = {next[0] / length, next[1] / length, next[2] / length};
    }
    const float length = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
    axis = {axis[0] / length, axis[1] / length, axis[2] / length};
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    for (const Rgb& texel : texels) {
        // The distance from the mean along the axis; the lowest and highest of these become the
        // first guess at the ends.
        const float along =
            (texel[0] - mean[0]) * axis[0] + (texel[1] - mean[1]) * axis[1] + (texel[2] - mean[2]) * axis[2];
        low = std::min(low, along);
        high = std::max(high, along);
    }
    const auto at = [&](float along) {
        return Rgb{mean[0] + axis[0] * along, mean[1] + axis[1] * along, mean[2] + axis[2] * along};
    };
    ColourFit best = FitColour(Quantise(at(high)), Quantise(at(low)), texels);

    // New ends change the picks, and new picks allow better ends, so the two are alternated.
    // Rounding can make a solved pair worse, in which case the earlier fit stays and the loop
    // stops.
    for (int round = 0; round < 2 && best.Error > 0; ++round) {
        const auto ends = SolveColourEnds(best, texels);
        if (!ends) {
            break;
        }
        const ColourFit solved = FitColour(Quantise(ends->first), Quantise(ends->second), texels);
        if (solved.Error >= best.Error) {
            break;
        }
        best = solved;
    }
    // `axis` is only used to order the texels here, so the search can still find ends away from
    // that line.
    if (best.Error > RoughError) {
        if (const ColourFit shared = FitBestShare(texels, axis); shared.Error < best.Error) {
            best = shared;
        }
    }
    // A step moves one end's channel, or that channel of both ends, the same way or apart.
    constexpr std::array<std::pair<int, int>, 8> Moves{
        {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}}};
    // Makes up for rounding each channel on its own. An improvement is taken at once, and later
    // moves start from it, so at most 2 * 3 * 8 = 48 fits are tried.
    for (int round = 0; round < 2 && best.Error > 0; ++round) {
        const float start = best.Error;
        for (int channel = 0; channel < 3; ++channel) {
            for (const auto& [first, second] : Moves) {
                Quantised a = best.First;
                Quantised b = best.Second;
                a[channel] += first;
                b[channel] += second;
                if (std::min(a[channel], b[channel]) < 0 || std::max(a[channel], b[channel]) > Steps[channel]) {
                    continue;
                }
                if (const ColourFit tried = FitColour(a, b, texels); tried.Error < best.Error) {
                    best = tried;
                }
            }
        }
        if (best.Error >= start) {
            break;
        }
    }
    return best;
}

// The alpha counterpart of `ColourFit`. The order of `First` and `Second` is part of the meaning,
// as it decides which palette the picks index, so the ends can't be swapped without fitting again.
struct AlphaFit {
    int First = 0;
    int Second = 0;
    std::array<std::uint8_t, Texels> Picks{};
    int Error = std::numeric_limits<int>::max();
};

/// With the first end above the second, eight steps from one to the other; otherwise six, then 0 and 255.
AlphaFit FitAlpha(int first, int second, const std::array<int, Texels>& alphas) {
    std::array<int, 8> palette{first, second};
    // Equal ends take the second branch. Integer division drops fractions: ends 255 and 0 give 218
    // as the first step between them, while ends 100 and 200 give 120, 140, 160 and 180, then 0
    // and 255.
    if (first > second) {
        for (int i = 1; i < 7; ++i) {
            palette[i + 1] = ((7 - i) * first + i * second) / 7;
        }
    } else {
        for (int i = 1; i < 5; ++i) {
            palette[i + 1] = ((5 - i) * first + i * second) / 5;
        }
        palette[6] = 0;
        palette[7] = 255;
    }
    AlphaFit fit{.First = first, .Second = second, .Error = 0};
    for (int t = 0; t < Texels; ++t) {
        int nearest = std::numeric_limits<int>::max();
        for (std::uint8_t i = 0; i < 8; ++i) {
            if (const int error = (alphas[t] - palette[i]) * (alphas[t] - palette[i]); error < nearest) {
                nearest = error;
                fit.Picks[t] = i;
            }
        }
        fit.Error += nearest;
    }
    return fit;
}

// Tries both palettes: the eight steps over the full range, then the six over the values other
// than 0 and 255, which that palette holds anyway. The second suits a soft edge, where a few
// middling alphas sit beside fully clear and fully opaque texels.
AlphaFit EncodeAlpha(const std::array<int, Texels>& alphas) {
    const auto [low, high] = std::ranges::minmax(alphas);
    int innerLow = 255;
    int innerHigh = 0;
    for (const int alpha : alphas) {
        if (alpha != 0 && alpha != 255) {
            innerLow = std::min(innerLow, alpha);
            innerHigh = std::max(innerHigh, alpha);
        }
    }
    AlphaFit best = FitAlpha(high, low, alphas);
    // False if each alpha is 0 or 255; the first fit then already matches them exactly.
    if (innerLow <= innerHigh) {
        if (const AlphaFit inner = FitAlpha(innerLow, innerHigh, alphas); inner.Error < best.Error) {
            best = inner;
        }
    }
    for (int round = 0; round < 4 && best.Error > 0; ++round) {
        const AlphaFit start = best;
        for (const auto& [first, second] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            const int a = best.First + first;
            const int b = best.Second + second;
            // A step must keep the ends in their order, or it would change how the block is read.
            if (a < 0 || a > 255 || b < 0 || b > 255 || (a > b) != (best.First > best.Second)) {
                continue;
            }
            if (const AlphaFit tried = FitAlpha(a, b, alphas); tried.Error < best.Error) {
                best = tried;
            }
        }
        if (best.Error >= start.Error) {
            break;
        }
    }
    return best;
}

// Writes the lowest `bytes` bytes of the value, lowest first, whatever the byte order of the
// machine.
void PutLittleEndian(std::uint8_t* to, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        to[i] = std::uint8_t(value >> (8 * i));
    }
}

std::uint32_t GetLittleEndian(const std::uint8_t* from) {
    return std::uint32_t(from[0]) | std::uint32_t(from[1]) << 8 | std::uint32_t(from[2]) << 16 |
           std::uint32_t(from[3]) << 24;
}

// Rounds each side up to whole blocks, so a side of 5 takes 2 and even a 1 x 1 level takes one.
// Encoding and the length check in `Read` both rely on this count.
std::size_t BlockCount(int width, int height) {
    const auto blocks = [](int side) {
        return std::size_t(side + CompressedPicture::BlockSide - 1) / CompressedPicture::BlockSide;
    };
    return blocks(width) * blocks(height);
}

std::vector<std::uint8_t> EncodeLevel(int width, int height, std::span<const std::uint8_t> texels) {
    std::vector<std::uint8_t> blocks;
    blocks.reserve(BlockCount(width, height) * CompressedPicture::BlockBytes);
    std::array<std::uint8_t, 64> block;
    for (int bottom = 0; bottom < height; bottom += 4) {
        for (int left = 0; left < width; left += 4) {
            // Past the picture's edge, a block repeats its last row and column.
            for (int y = 0; y < 4; ++y) {
                for (int x = 0; x < 4; ++x) {
                    // In a level 6 wide, the second block reads columns 4, 5, 5 and 5. The repeats
                    // add no new colours to the block, so they don't pull its ends away from the
                    // real texels.
                    const std::size_t from =
                        (std::size_t(std::min(bottom + y, height - 1)) * width + std::min(left + x, width - 1)) * 4;
                    std::copy_n(texels.data() + from, 4, block.data() + (y * 4 + x) * 4);
                }
            }
            const auto packed = EncodeBlock(block);
            blocks.insert(blocks.end(), packed.begin(), packed.end());
        }
    }
    return blocks;
}

// Sides round down but stay at least 1, the same sizes as `width >> level` gives in `Encode` and
// `Read`. For an odd side above 1 the last row or column is left out: a width of 5 becomes 2, made
// from columns 0 to 3.
std::vector<std::uint8_t> Halve(int width, int height, std::span<const std::uint8_t> texels) {
    const int halfWidth = std::max(1, width / 2);
    const int halfHeight = std::max(1, height / 2);
    std::vector<std::uint8_t> half(std::size_t(halfWidth) * halfHeight * 4);
    for (int y = 0; y < halfHeight; ++y) {
        for (int x = 0; x < halfWidth; ++x) {
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (const int dy : {0, 1}) {
                    for (const int dx : {0, 1}) {
                        // The limit matters only for a side of 1, whose single row or column is
                        // then counted twice, so that the sum still has four parts.
                        const int row = std::min(2 * y + dy, height - 1);
                        const int column = std::min(2 * x + dx, width - 1);
                        sum += texels[(std::size_t(row) * width + column) * 4 + c];
                    }
                }
                half[(std::size_t(y) * halfWidth + x) * 4 + c] = std::uint8_t((sum + 2) / 4);
            }
        }
    }
    return half;
}

} // namespace

std::array<std::uint8_t, CompressedPicture::BlockBytes> EncodeBlock(std::span<const std::uint8_t, 64> texels) {
    std::array<Rgb, Texels> colours;
    std::array<int, Texels> alphas;
    for (int t = 0; t < Texels; ++t) {
        colours[t] = {float(texels[t * 4]), float(texels[t * 4 + 1]), float(texels[t * 4 + 2])};
        alphas[t] = texels[t * 4 + 3];
    }
    // Looks at colour alone; a block of one colour may still vary in alpha, which is fitted
    // separately.
    const bool flat = std::ranges::all_of(colours, [&](const Rgb& colour) { return colour == colours[0]; });
    ColourFit colour = flat ? EncodeFlatColour({texels[0], texels[1], texels[2]}, colours) : EncodeColour(colours);
    // Some readers take ends in rising order to mean three colours and black, so the larger end comes first.
    if (Packed(colour.First) < Packed(colour.Second)) {
        std::swap(colour.First, colour.Second);
        for (std::uint8_t& pick : colour.Picks) {
            // Swapping the ends exchanges picks 0 and 1, and 2 and 3, so flipping the lowest bit
            // keeps each texel's colour.
            pick ^= 1;
        }
    } else if (Packed(colour.First) == Packed(colour.Second)) {
        // With equal ends, each pick means the same colour here, but a reader that knows the
        // three-colour form could show pick 3 as black. Pick 0 is the first end in both.
        colour.Picks.fill(0);
    }
    const AlphaFit alpha = EncodeAlpha(alphas);

    std::array<std::uint8_t, CompressedPicture::BlockBytes> block;
    block[0] = std::uint8_t(alpha.First);
    block[1] = std::uint8_t(alpha.Second);
    std::uint64_t alphaPicks = 0;
    std::uint32_t colourPicks = 0;
    for (int t = 0; t < Texels; ++t) {
        // Widened before the shift, since the last texel's three bits start at bit 45. The 16
        // picks fill 48 bits, the six bytes written below.
        alphaPicks |= std::uint64_t(alpha.Picks[t]) << (3 * t);
        colourPicks |= std::uint32_t(colour.Picks[t]) << (2 * t);
    }
    PutLittleEndian(&block[2], alphaPicks, 6);
    PutLittleEndian(&block[8], Packed(colour.First), 2);
    PutLittleEndian(&block[10], Packed(colour.Second), 2);
    PutLittleEndian(&block[12], colourPicks, 4);
    return block;
}

CompressedPicture CompressedPicture::Encode(int width, int height, std::span<const std::uint8_t> texels, int levels) {
    // The sides are checked first because the size product and the bit width need positive
    // numbers. The most levels allowed are those down to 1 x 1: for 8 x 4 that is four, namely 8 x
    // 4, 4 x 2, 2 x 1 and 1 x 1.
    if (width <= 0 || height <= 0 || texels.size() != std::size_t(width) * height * 4 || levels < 1 ||
        levels > int(std::bit_width(unsigned(std::max(width, height))))) {
        throw ArgumentError("Cannot compress {} bytes as {} x {} texels in {} levels", texels.size(), width, height,
                            levels);
    }
    CompressedPicture picture;
    std::vector<std::uint8_t> smaller;
    for (int level = 0; level < levels; ++level) {
        if (level > 0) {
            const Level& above = picture._levels.back();
            // Halves the plain texels of the level above, not its packed blocks, so packing errors
            // don't build up. `Halve` fills a new vector before the assignment, so it can read
            // `smaller` while making its successor. `above` must not be used after the `push_back`
            // below, which may move the levels.
            smaller = Halve(above.Width, above.Height, level == 1 ? texels : std::span<const std::uint8_t>(smaller));
        }
        const int levelWidth = std::max(1, width >> level);
        const int levelHeight = std::max(1, height >> level);
        picture._levels.push_back(
            {levelWidth, levelHeight,
             EncodeLevel(levelWidth, levelHeight, level == 0 ? texels : std::span<const std::uint8_t>(smaller))});
    }
    return picture;
}

CompressedPicture CompressedPicture::Read(const std::filesystem::path& file) {
    // Opens at the end so that `tellg` gives the length. A file that can't be opened gets -1 and
    // so fails the header check below.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? std::streamoff(in.tellg()) : -1;
    std::array<std::uint8_t, HeaderBytes> header{};
    in.seekg(0);
    if (size < std::streamoff(HeaderBytes) || !in.read(reinterpret_cast<char*>(header.data()), HeaderBytes) ||
        !std::equal(Magic.begin(), Magic.end(), header.begin())) {
        throw FormatError("{} is not a compressed picture", file.string());
    }
    const std::uint32_t width = GetLittleEndian(&header[4]);
    const std::uint32_t height = GetLittleEndian(&header[8]);
    const std::uint32_t levels = GetLittleEndian(&header[12]);
    // These limits also keep the sides within `int` and the shifts by `level` below 32.
    if (width == 0 || height == 0 || width > LargestSide || height > LargestSide || levels == 0 ||
        levels > unsigned(std::bit_width(std::max(width, height)))) {
        throw FormatError("{} gives a size of {} x {} in {} levels", file.string(), width, height, levels);
    }
    CompressedPicture picture;
    std::size_t expected = HeaderBytes;
    for (std::uint32_t level = 0; level < levels; ++level) {
        const int levelWidth = int(std::max(1U, width >> level));
        const int levelHeight = int(std::max(1U, height >> level));
        picture._levels.push_back({levelWidth, levelHeight, {}});
        expected += BlockCount(levelWidth, levelHeight) * BlockBytes;
    }
    // Compared before the blocks are allocated, so a damaged header can't ask for more memory than
    // the file has bytes. Missing and surplus bytes are both refused: 16 x 16 in five levels has
    // 16 + 4 + 1 + 1 + 1 = 23 blocks and needs exactly 16 + 23 * 16 = 384 bytes.
    if (std::size_t(size) != expected) {
        throw FormatError("{} has {} bytes where its size needs {}", file.string(), size, expected);
    }
    for (Level& level : picture._levels) {
        level.Blocks.resize(BlockCount(level.Width, level.Height) * BlockBytes);
        if (!in.read(reinterpret_cast<char*>(level.Blocks.data()), std::streamsize(level.Blocks.size()))) {
            throw FormatError("{} cannot be read", file.string());
        }
    }
    return picture;
}

// The string holds raw bytes, zeros among them, so it must be written by its size and not as
// null-terminated text.
std::string CompressedPicture::Bytes() const {
    std::array<std::uint8_t, HeaderBytes> header{};
    std::ranges::copy(Magic, header.begin());
    PutLittleEndian(&header[4], std::uint32_t(Width()), 4);
    PutLittleEndian(&header[8], std::uint32_t(Height()), 4);
    PutLittleEndian(&header[12], _levels.size(), 4);
    std::string bytes(reinterpret_cast<const char*>(header.data()), header.size());
    for (const Level& level : _levels) {
        bytes.append(reinterpret_cast<const char*>(level.Blocks.data()), level.Blocks.size());
    }
    return bytes;
}

} // namespace Engine
