/*
 * Serialises the injection table and finds the entry for a context; list order decides, and
 * Priority is not consulted.
 */
#include "ui/Core.UI/Modules/InjectionSettings.h"

namespace Core::UI {

void InjectionData::Describe(Fields& field) {
    field("Context", _context);
    field("Priority", _priority);
    field("View", _view);
}

void InjectionSettings::Describe(Fields& field) {
    field("Injections", _injections).Polymorphic();
}

std::shared_ptr<IInjectionData> InjectionSettings::TryGet(std::string_view context) const {
    // Null entries and those with an invalid view are passed over, so a later entry of that
    // context can match.
    const auto found = std::ranges::find_if(_injections, [&](const auto& data) {
        return data && data->Context() == context && data->View().IsReferenceValid();
    });
    return context.empty() || found == _injections.end() ? nullptr : *found;
}

} // namespace Core::UI
