/*
 * Keeps returned blocks in a last-in, first-out list whose links lie inside the blocks themselves,
 * so keeping one costs no extra memory.
 */
#include "engine/tasks/Recycling.h"

#include <new>
#include <utility>

namespace Engine::Detail {

void* BlockRecycler::Take() {
    if (!_free) {
        return ::operator new(_size);
    }
    --_kept;
    return std::exchange(_free, _free->next);
}

void BlockRecycler::Give(void* block) noexcept {
    if (_kept == MostKept) {
        ::operator delete(block);
        return;
    }
    ++_kept;
    _free = new (block) FreeBlock{_free};
}

} // namespace Engine::Detail
