/*
 * Builds a single page whose buttons log an error, abort the process, or throw, either within the
 * click or some time after it.
 */
#include "app/Core.Cheats/DiagnosticsManager.h"

namespace Core {
namespace {

CheatAction LogError() {
    Log::Error("Test error");
    return CheatAction::Hide;
}

void ThrowNow() {
    throw Error("SyncException");
}

// The delay comes first, so the exception arises in the forgotten task, when the click has already
// returned.
Task<> ThrowLater() {
    co_await Delay(0.1);
    throw Error("AsyncException");
}

} // namespace

std::vector<CheatList> DiagnosticsManager::Cheats() {
    using namespace Cheats;
    return {{"Debug",
             {
                 Make<Button>("Error", LogError),
                 Make<Button>("Crash", [] { std::abort(); }),
                 Make<Button>("Exception", [] { throw Error("TestException"); }),
                 Make<Button>("Sync Exception", [] { ThrowNow(); }),
                 Make<Button>("Async Exception", [] { ThrowLater().Forget(); }),
             }}};
}

} // namespace Core
