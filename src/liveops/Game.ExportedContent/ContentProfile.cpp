/*
 * Looks up record profiles by type or class name among those a derived class holds. Both lookups
 * go through one search over `Profiles`, and `Fetch` builds on the lookup by type, creating and
 * adding a profile when none is found.
 */
#include "liveops/Game.ExportedContent/ContentProfile.h"

namespace Game::ExportedContent {

// Compares exact types, so a profile of a derived type is not a match.
ContentProfile::RecordProfile ContentProfile::Get(const TypeInfo& type) const {
    return Find([&](const Object& profile) { return profile.GetType() == type; });
}

ContentProfile::RecordProfile ContentProfile::Get(std::string_view className) const {
    return Find([&](const Object& profile) { return profile.GetType().Name() == className; });
}

ContentProfile::RecordProfile ContentProfile::Fetch(const TypeInfo& type) {
    RecordProfile profile = Get(type);
    if (!profile) {
        profile = std::dynamic_pointer_cast<IContentRecordProfile>(type.Create());
        // `ContentProfileOf` casts to its own interface here, and ignores null as well.
        Add(profile);
        SetDirty();
    }
    return profile;
}

void ContentProfile::Clean() {
    for (const RecordProfile& profile : Profiles()) {
        if (profile) {
            profile->Clean();
        }
    }
}

ContentProfile::RecordProfile ContentProfile::Find(const std::function<bool(const Object&)>& predicate) const {
    for (const RecordProfile& profile : Profiles()) {
        // Stored entries can be null, so the test comes before the cast to `Object` that gives
        // access to the type.
        if (profile && predicate(*AsObject(profile.get()))) {
            return profile;
        }
    }
    return nullptr;
}

} // namespace Game::ExportedContent
