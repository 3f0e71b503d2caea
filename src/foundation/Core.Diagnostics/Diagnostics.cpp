/*
 * Passes tracing calls on to the one back end held for the run, and drops them while that pointer
 * is null.
 */
#include "foundation/Core.Diagnostics/Diagnostics.h"

namespace Core::DiagnosticsAPI {

// Returns a reference to the stored pointer, so assigning through it installs or removes the back
// end.
std::shared_ptr<IDiagnostics>& Diagnostics() {
    return PerRun<std::shared_ptr<IDiagnostics>>();
}

Scope StartScope(std::string_view name, std::string_view operation, std::string_view description) {
    // A null scope is a valid result: StartChild accepts it as a parent and returns null again.
    return Diagnostics() ? Diagnostics()->StartScope(name, operation, description) : nullptr;
}

void SetTag(std::string_view tag, std::string_view value) {
    if (Diagnostics()) {
        Diagnostics()->SetTag(tag, value);
    }
}

void SetTags(const IDiagnostics::Tags& tags) {
    if (Diagnostics()) {
        Diagnostics()->SetTags(tags);
    }
}

void AddBreadcrumb(std::string_view message, std::string_view category, std::string_view type,
                   const IDiagnostics::Tags& data) {
    if (Diagnostics()) {
        Diagnostics()->AddBreadcrumb(message, category, type, data);
    }
}

} // namespace Core::DiagnosticsAPI
