#pragma once

#include <cstdint>

namespace Bench {

/// How often this thread has called `new`.
std::int64_t Allocations();

} // namespace Bench
