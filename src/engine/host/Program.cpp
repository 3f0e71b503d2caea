#include "engine/host/Program.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/host/FolderLock.h"
#include "engine/host/Host.h"

#include <SDL.h>

#include <csignal>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
/// The desktop's message bus keeps memory of its own until the process ends, which the leak check would report on every
/// run in a real window, where it would hide a leak of ours. Only that library is let off.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif
#endif

namespace Engine {

// Addresses also come from remote settings, and the desktop would as soon open a local file or start a program.
void OpenUrl(const std::string& url) {
    const bool isWebOrMail = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    if (!isWebOrMail || SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open the address {}", Excerpt(url));
    }
}

namespace {

/// The text in lines of at most `width` characters where it has room to break, since a message box of the desktop
/// keeps each line whole, and a long one runs off a phone-sized screen.
std::string Wrapped(std::string_view text, std::size_t width) {
    std::string wrapped;
    std::size_t line = 0;
    for (const std::string& word : Split(text, ' ')) {
        if (line > 0 && line + 1 + word.size() > width) {
            wrapped += '\n';
            line = 0;
        } else if (line > 0) {
            wrapped += ' ';
            ++line;
        }
        wrapped += word;
        line += word.size();
    }
    return wrapped;
}

std::string ReadClipboard() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

Platform DesktopPlatform(const HostOptions& options) {
    Platform platform;
    platform.DataFolder = std::filesystem::absolute(options.DataFolder);
    platform.Files->CreateDirectories(platform.PersistentDataFolder());
    platform.Name = options.Platform;
    platform.Language = options.Language;
    platform.IsReachable = !options.Offline;
    platform.ReadClipboard = ReadClipboard;
    platform.WriteClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
    platform.OpenUrl = OpenUrl;
    return platform;
}

} // namespace

int RunProgram(int argc, const char* const* argv, const ProgramInfo& program, const Runtime::Installers& game) {
    const std::variant<HostOptions, int> parsed = ParseOptions(argc, argv, program);
    if (const int* exitCode = std::get_if<int>(&parsed)) {
        return *exitCode;
    }
    const auto& options = std::get<HostOptions>(parsed);
    // A closed pipe on standard output must not end the game before it has saved.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        FileSystem files;
        const FolderLock lock(files, options.DataFolder);
        std::vector<std::string> folders = program.Folders;
        folders.emplace(folders.begin(), Platform::PersistentFolderName);
        PrepareDataFolder(files, options.DataFolder, folders);
        auto window = std::make_unique<DesktopWindow>(program.Title, options.Size, DesktopWindow::Kind::OnDisplay);
        // Listing the assets and starting the game take longer than opening the window: the player sees the launch
        // colour meanwhile, not an empty frame.
        window->Show(program.LaunchColor);
        Host host(DesktopPlatform(options), std::move(window));
        Mixer::Open(AudioOutput::Speakers);
        host.Start(game);
        host.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        // Started from the desktop rather than a terminal, the player would see nothing of it.
        if (SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY")) {
            constexpr std::size_t Width = 60;
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, program.Title.c_str(), Wrapped(error.what(), Width).c_str(),
                                     nullptr);
        }
        return EXIT_FAILURE;
    }
}

} // namespace Engine
