/*
 * Answers questions about the device from the engine's current platform and, for the version, from
 * the build constants.
 */
#include "foundation/Core.Common/Device.h"

#include "engine/platform/Platform.h"
#include "foundation/Core.Common/BuildConstants.h"

namespace Core {

// Matches without regard to case but returns the constant's own spelling, since the checks in the
// header compare exactly. An unknown name gives UNDEFINED, for which Android(), Standalone() and
// the other platform checks are all false.
std::string_view Device::Platform() {
    for (const std::string_view name : {ANDROID, IOS, AMAZON, WIN, MAC, LNX, WSA, WEB}) {
        if (EqualsIgnoreCase(name, Engine::Platform::Current().Name)) {
            return name;
        }
    }
    return UNDEFINED;
}

std::string Device::UserID() {
    return Engine::Platform::Current().DeviceId();
}

std::string Device::OperatingSystem() {
    const Engine::Platform& platform = Engine::Platform::Current();
    return Android() ? fmt::format("Android {} ({})", platform.OperatingSystem, platform.SystemLevel)
                     : platform.OperatingSystem;
}

bool Device::IsNetworkReachable() {
    return Engine::Platform::Current().IsReachable;
}

const std::string& Device::Version() {
    return BuildConstants::Current().ApplicationVersion;
}

int Device::VersionCode() {
    return BuildConstants::Current().BundleVersionCode;
}

} // namespace Core
