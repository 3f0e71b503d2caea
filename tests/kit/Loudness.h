#pragma once

#include "engine/audio/Mixer.h"
#include "tests/kit/EngineTest.h"

namespace Kit {

/// Runs for `seconds`, and gives the root mean square of what the loopback output mixed meanwhile.
inline double Loudness(EngineTest& test, double seconds) {
    Engine::Mixer::Current().TakeMix();
    test.RunFor(seconds);
    const std::vector<float> mix = Engine::Mixer::Current().TakeMix();
    return mix.empty() ? 0
                       : std::sqrt(std::inner_product(mix.begin(), mix.end(), mix.begin(), 0.0) / double(mix.size()));
}

} // namespace Kit
