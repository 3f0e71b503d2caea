#pragma once

namespace Core {

/// The build's switches.
struct Constants {
    static constexpr bool Release = true;
    static constexpr bool Analytics = true;
    static constexpr bool Editor = false;

    /// Cheats, the console, the editor and verbose logs. The executable sets it before anything is installed.
    static bool Admin();
    static void SetAdmin(bool admin);

    /// Indented journals and further checks.
    static bool Debug();
    static void SetDebug(bool debug);

    /// Keys are shown in place of texts.
    static bool DebugLocales();
    static void SetDebugLocales(bool debug);
};

} // namespace Core
