#pragma once

#include <cstdint>

namespace Kit {

/// Counts the heap blocks that the calling thread allocates while it lives. Under the address or thread sanitizer it
/// hears of every block, also those of C libraries; in other builds, of every `new`, which is how the game allocates.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::int64_t Count() const;
};

} // namespace Kit
