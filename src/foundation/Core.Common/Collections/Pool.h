#pragma once

#include "foundation/Core.Common/Collections/EntryList.h"

#include <deque>

namespace Core {

/// Pointers to idle objects, first in, first out. It creates nothing itself.
template <class Pointer>
class Pool : public std::deque<Pointer> {
public:
    /// A null is ignored.
    void Store(Pointer item) {
        if (!IsAbsent(item)) {
            this->push_back(std::move(item));
        }
    }

    /// Null when it is empty.
    Pointer Fetch() {
        if (this->empty()) {
            return {};
        }
        Pointer item = std::move(this->front());
        this->pop_front();
        return item;
    }
};

} // namespace Core
