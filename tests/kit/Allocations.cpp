#include "tests/kit/Allocations.h"

#include <cstdlib>
#include <new>
#include <stdexcept>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TINTROVE_MALLOC_HOOKS 1
#endif
#endif

#ifdef TINTROVE_MALLOC_HOOKS
#include <sanitizer/allocator_interface.h>
#endif

namespace {

thread_local bool counting = false;
thread_local std::int64_t count = 0;

void Counted() {
    if (counting) {
        ++count;
    }
}

} // namespace

#ifdef TINTROVE_MALLOC_HOOKS

namespace {

// The sanitizer keeps only a few hooks, and none can be taken back, so every counter shares this one.
void InstallHook() {
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, std::size_t) { Counted(); }, [](const volatile void*) {});
    if (!installed) {
        throw std::runtime_error("The sanitizer took no allocation hook");
    }
}

} // namespace

#else

// Without a sanitizer, which replaces the allocator itself, every program that links the kit counts its `new`s here.
// The array, sized and non-throwing forms of `new` all come through this one, and `delete` frees what it took.
void* operator new(std::size_t size) {
    Counted();
    if (void* memory = std::malloc(size ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

void InstallHook() {}

} // namespace

#endif

namespace Kit {

AllocationCounter::AllocationCounter() {
    InstallHook();
    count = 0;
    counting = true;
}

AllocationCounter::~AllocationCounter() {
    counting = false;
}

std::int64_t AllocationCounter::Count() const {
    return count;
}

} // namespace Kit
