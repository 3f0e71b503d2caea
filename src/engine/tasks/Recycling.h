#pragma once

#include <cstddef>
#include <memory>

namespace Engine::Detail {

/// Memory blocks of one size, kept for the next object rather than freed, up to a bound. Main thread only, as tasks
/// are. The blocks stay reachable for as long as the process runs, so that nothing that is freed late finds it gone.
class BlockRecycler {
public:
    explicit constexpr BlockRecycler(std::size_t size) : _size(size) {}

    void* Take();
    void Give(void* block) noexcept;

private:
    struct FreeBlock {
        FreeBlock* next;
    };

    /// Enough for the waits that a busy frame begins; beyond it blocks are freed.
    static constexpr std::size_t MostKept = 256;

    std::size_t _size;
    FreeBlock* _free = nullptr;
    std::size_t _kept = 0;
};

/// For `std::allocate_shared` of something that is made and dropped over and over, such as the state of a wait on the
/// clock: once the first few have come and gone, making one allocates nothing.
template <class T>
class RecyclingAllocator {
public:
    using value_type = T;

    RecyclingAllocator() = default;
    template <class U>
    explicit(false) RecyclingAllocator(const RecyclingAllocator<U>& /*other*/) {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        return count == 1 ? static_cast<T*>(Blocks().Take()) : std::allocator<T>().allocate(count);
    }

    void deallocate(T* object, std::size_t count) noexcept {
        if (count == 1) {
            Blocks().Give(object);
        } else {
            std::allocator<T>().deallocate(object, count);
        }
    }

    template <class U>
    bool operator==(const RecyclingAllocator<U>& /*other*/) const {
        return true;
    }

private:
    static BlockRecycler& Blocks() {
        static BlockRecycler blocks(sizeof(T));
        return blocks;
    }
};

} // namespace Engine::Detail
