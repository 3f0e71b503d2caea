#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace Engine {

class Random {
public:
    /// Seeded differently every time.
    Random();
    explicit Random(std::uint64_t seed) : _generator(seed) {}

    /// The game's own generator, which a test seeds through the platform.
    static Random& Shared();

    /// From `min` up to but not including `max`; `min` when they are equal.
    int Range(int min, int max);
    /// Both ends included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();
    std::uint64_t Bits() { return _generator(); }

    /// A version 4 GUID in lower case, with its hyphens.
    std::string Guid();

private:
    std::mt19937_64 _generator;
};

} // namespace Engine
