/*
 * Draws numbers and GUIDs from one generator, so each draw shifts what later calls get from the
 * same seed.
 */
#include "engine/platform/Random.h"

#include "engine/platform/Platform.h"

namespace Engine {

Random::Random() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    _generator.seed(seed);
}

Random& Random::Shared() {
    return Platform::Current().Random;
}

int Random::Range(int min, int max) {
    if (min == max) {
        return min;
    }
    // Widened first, since the span may not fit an int. From 5 to 2 it is -3, the steps are 0 to
    // 2, and the result is 5, 4 or 3.
    const std::int64_t span = std::int64_t(max) - min;
    const auto steps = std::int64_t(Bits() % std::uint64_t(std::abs(span)));
    return int(span > 0 ? min + steps : min - steps);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    // A float holds 24 bits exactly, so the highest draw gives exactly 1.
    constexpr std::uint32_t highest = (1 << 24) - 1;
    return float(Bits() & highest) / float(highest);
}

std::string Random::Guid() {
    const std::uint64_t high = Bits();
    const std::uint64_t low = Bits();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                       0x8000 | (low >> 48 & 0x3FFF), low & 0xFFFF'FFFF'FFFF);
}

} // namespace Engine
