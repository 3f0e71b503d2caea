/*
 * Builds an id from two draws on the shared random generator; padding to ten digits fits every
 * number up to INT32_MAX.
 */
#include "foundation/Core.Common/PayloadGenerator.h"

#include "engine/platform/Random.h"

#include <fmt/format.h>

std::string Core::PayloadGenerator::Generate() {
    Engine::Random& random = Engine::Random::Shared();
    const std::string guid = random.Guid();
    return fmt::format("{}:{:010}", guid, random.Range(0, INT32_MAX));
}
