/*
 * Answers questions about campaign types from two lists: the described configurations, and those
 * added during this run. Every getter goes through `Get`, and the text getters share `TextOf`,
 * which supplies a fallback. The two generation methods edit a single configuration instead.
 */
#include "liveops/Game.ExportedContent/ContentSettings.h"

#include "foundation/Core.Common/Device.h"

namespace Game::ExportedContent {

void ContentConfiguration::Describe(Fields& field) {
    field("_supertype", Supertype);
    field("_type", Type);
    field("_generation", Generation);
    field("_minClientVersion", MinClientVersion);
    field("_maxClientVersion", MaxClientVersion);
}

// With generation 3 on version 2.5, this gives generation 4 with both bounds at 2.5. A later
// `UpdateGeneration` on 2.7 keeps generation 4 and widens the range to 2.5 through 2.7.
void ContentConfiguration::UpgradeGeneration() {
    ++Generation;
    MinClientVersion = Device::Version();
    UpdateGeneration();
}

void ContentConfiguration::UpdateGeneration() {
    MaxClientVersion = Device::Version();
}

// The first match wins, and the described list is searched first. The pointer leads into a vector,
// so one to a runtime entry must not be held across a later `Add`.
const ContentConfiguration* ContentSettings::Get(std::string_view type) const {
    for (const auto* list : {&_configurations, &_runtime}) {
        if (const auto found = std::ranges::find(*list, type, &ContentConfiguration::Type); found != list->end()) {
            return &*found;
        }
    }
    return nullptr;
}

void ContentSettings::Add(ContentConfiguration configuration) {
    if (!Get(configuration.Type)) {
        _runtime.push_back(std::move(configuration));
    }
}

int ContentSettings::GetGeneration(std::string_view type) const {
    const ContentConfiguration* configuration = Get(type);
    return configuration ? configuration->Generation : -1;
}

// A type without a supertype, known or not, is its own supertype.
std::string ContentSettings::GetSupertype(const std::string& type) const {
    return TextOf(type, &ContentConfiguration::Supertype, type);
}

std::string ContentSettings::GetMinClientVersion(std::string_view type) const {
    return TextOf(type, &ContentConfiguration::MinClientVersion, Device::Version());
}

std::string ContentSettings::GetMaxClientVersion(std::string_view type) const {
    return TextOf(type, &ContentConfiguration::MaxClientVersion, Device::Version());
}

// The fallback serves both an unknown type and a known one whose field is absent. A field that is
// present but empty is returned as it is.
std::string ContentSettings::TextOf(std::string_view type, std::optional<std::string> ContentConfiguration::* member,
                                    const std::string& fallback) const {
    const ContentConfiguration* configuration = Get(type);
    return configuration ? (configuration->*member).value_or(fallback) : fallback;
}

} // namespace Game::ExportedContent
