#include "engine/core/PerRun.h"

#include <vector>

namespace Engine {
namespace {

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

} // namespace

void Detail::AtRunEnd(void (*reset)()) {
    Resets().push_back(reset);
}

void ResetRunState() {
    // A destructor may bring state back that has gone already; it is then the newest, and goes next.
    while (!Resets().empty()) {
        const auto reset = Resets().back();
        Resets().pop_back();
        reset();
    }
}

} // namespace Engine
