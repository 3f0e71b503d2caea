#include "engine/host/DesktopWindow.h"

#include "engine/core/Errors.h"

#include <GLES3/gl3.h>
#include <SDL.h>

namespace Engine {
namespace {

constexpr int SmallestSide = 160;
/// What the title bar and the frame may take of the display's height.
constexpr int DecorationHeight = 40;

bool IsDisplayNamed() {
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
}

/// When the display does not answer, SDL falls back on a driver that shows nothing.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

Vec2i FitToDisplay(Vec2i size) {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0 || (size.x <= display.w && size.y <= display.h)) {
        return size;
    }
    const Vec2 room = Vec2(display.w, display.h - DecorationHeight) / Vec2(size);
    return Vec2(size) * std::min(room.x, room.y);
}

void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
}

} // namespace

DesktopWindow::DesktopWindow(const std::string& title, Vec2i size, Kind kind) : _kind(kind) {
    const bool offscreen = kind == Kind::Offscreen;
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!IsDisplayNamed()) {
        Fail("there is no display");
    } else {
        // SDL turns SIGINT and SIGTERM into a request to quit, unless the environment says otherwise: here they must
        // always be one, so that an interrupted game saves.
        SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "0", SDL_HINT_OVERRIDE);
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        Fail(SDL_GetError());
    }
    if (!offscreen) {
        if (FellBackToNoDisplay()) {
            Fail("the display does not answer");
        }
        size = FitToDisplay(size);
    }
    AskForContext();
    if (offscreen) {
        // The driver stays for the whole process: it is slow to load again, and leaks each time it is unloaded.
        SDL_GL_LoadLibrary(nullptr);
    }
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        Fail(SDL_GetError());
    }
    SDL_SetWindowMinimumSize(_window, std::min(SmallestSide, size.x), std::min(SmallestSide, size.y));
    SDL_GL_SetSwapInterval(offscreen ? 0 : 1);
}

DesktopWindow::~DesktopWindow() {
    Close();
}

Vec2i DesktopWindow::PixelSize() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2 DesktopWindow::ToScreenPoint(int x, int y) const {
    Vec2i size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return (Vec2(x, size.y - 1 - y) + 0.5f) * Vec2(PixelSize()) / Vec2(glm::max(size, 1));
}

int DesktopWindow::RefreshRate() const {
    SDL_DisplayMode mode;
    return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode) == 0 ? mode.refresh_rate : 0;
}

void DesktopWindow::Present() {
    SDL_GL_SwapWindow(_window);
}

void DesktopWindow::Show(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Present();
}

void DesktopWindow::Fail(std::string_view reason) {
    const std::string message = fmt::format("Cannot open a window: {}", reason);
    Close();
    throw Error(message);
}

void DesktopWindow::Close() {
    if (_context) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    if (_kind == Kind::OnDisplay) {
        SDL_Quit();
    }
}

} // namespace Engine
