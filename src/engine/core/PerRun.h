#pragma once

#include <utility>

namespace Engine {

namespace Detail {

void AtRunEnd(void (*reset)());

} // namespace Detail

/// The one `T` of this run of the game, made on first use. All state that would otherwise be static lives here, so
/// that a test can end one run and begin the next in the same process. Main thread only.
template <class T>
T& PerRun() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        Detail::AtRunEnd([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}

/// Destroys what `PerRun` has made, newest first.
void ResetRunState();

} // namespace Engine
