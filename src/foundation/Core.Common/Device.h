#pragma once

#include <string>

namespace Core {

/// What the game knows of the device that it runs on.
struct Device {
    static constexpr std::string_view ANDROID = "Android";
    static constexpr std::string_view IOS = "iOS";
    static constexpr std::string_view AMAZON = "Amazon";
    static constexpr std::string_view WIN = "StandaloneWindows64";
    static constexpr std::string_view MAC = "StandaloneOSX";
    static constexpr std::string_view LNX = "StandaloneLinux";
    static constexpr std::string_view WSA = "WSAPlayer";
    static constexpr std::string_view WEB = "WebGL";
    static constexpr std::string_view UNDEFINED = "undefined";

    /// One of the names above.
    static std::string_view Platform();
    static bool Android() { return Platform() == ANDROID; }
    static bool Ios() { return Platform() == IOS; }
    static bool Amazon() { return Platform() == AMAZON; }
    static bool WindowsUniversal() { return Platform() == WSA; }
    static bool WebGL() { return Platform() == WEB; }
    static bool Mobile() { return Android() || Ios() || Amazon(); }
    static bool Standalone() {
        return Platform() == WIN || Platform() == MAC || Platform() == LNX || Platform() == WSA;
    }
    static bool Editor() { return false; }

    static std::string UserID();
    /// A computer has no telephony or secure-settings id to prefer, so this is the device's id too.
    static std::string VendorID() { return UserID(); }
    static std::string OperatingSystem();
    static bool IsNetworkReachable();

    static const std::string& Version();
    static int VersionCode();
};

} // namespace Core
