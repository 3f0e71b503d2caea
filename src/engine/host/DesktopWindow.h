#pragma once

#include "engine/core/Math.h"

#include <string>

struct SDL_Window;

namespace Engine {

/// The window that stands in for the phone's screen, with a current OpenGL ES 3.0 context. One at a time.
class DesktopWindow {
public:
    enum class Kind {
        OnDisplay,
        /// Needs no display, and is seen by nobody.
        Offscreen,
    };

    /// A window too large for the display is shrunk to fit, keeping its shape. Throws when it cannot be opened.
    DesktopWindow(const std::string& title, Vec2i size, Kind kind);
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;
    ~DesktopWindow();

    Vec2i PixelSize() const;
    /// From a position in a mouse event to pixels from the bottom left.
    Vec2 ToScreenPoint(int x, int y) const;
    /// Frames a second; 0 when the display does not say.
    int RefreshRate() const;
    void Present();
    /// Fills the window with one colour and shows it at once, before anything is drawn.
    void Show(Color color);

private:
    [[noreturn]] void Fail(std::string_view reason);
    void Close();

    Kind _kind;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

} // namespace Engine
