/*
 * Replaces the global `new` and `delete` so that each thread counts its own calls to `new`.
 */
#include "bench/Allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {
thread_local std::int64_t allocations = 0;
}

void* operator new(std::size_t size) {
    ++allocations;
    // `malloc(0)` may give null, which would look like a failure.
    void* memory = std::malloc(std::max<std::size_t>(size, 1));
    return memory ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

std::int64_t Bench::Allocations() {
    return allocations;
}
