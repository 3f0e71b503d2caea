/*
 * Gives the run's platform, and makes the device id on first use, keeping it in the preferences
 * for later calls.
 */
#include "engine/platform/Platform.h"

#include "engine/core/PerRun.h"
#include "engine/core/Text.h"
#include "engine/platform/Preferences.h"

namespace Engine {

Platform& Platform::Current() {
    return PerRun<Platform>();
}

std::string Platform::DeviceId() const {
    constexpr std::string_view key = "Engine.DeviceId";
    Preferences& preferences = Preferences::Current();
    // Once the key is deleted, as by `DeleteAll`, the next call draws a new id.
    if (!preferences.Has(key)) {
        preferences.SetString(key, Md5Hex(Random::Shared().Guid()));
    }
    return preferences.GetString(key);
}

} // namespace Engine
