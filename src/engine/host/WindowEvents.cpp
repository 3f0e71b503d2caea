/*
 * Drains SDL's event queue and turns each event into calls on the engine's current input and
 * application objects. PumpWindowEvents polls until the queue is empty, and OnEvent picks by type,
 * handing window and button events to helpers and key codes to KeyOf. Pointer positions go through
 * the window's ToScreenPoint before they are reported. The screen size is read once after the
 * loop, so a resize needs no case of its own.
 */
#include "engine/host/WindowEvents.h"

#include "engine/host/DesktopWindow.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RawInput.h"

#include <SDL.h>

namespace Engine {
namespace {

// Gives nothing for a key that has no counterpart here, and OnEvent then drops the event. Left and
// right modifiers share one Key, as do the two Enter keys.
std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) {
        // Relies on Key listing its letters in order and without gaps, as SDL's codes do: SDLK_c
        // is SDLK_a + 2 and becomes Key::A + 2.
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    }
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_TAB: return Key::Tab;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::Control;
    case SDLK_LALT:
    case SDLK_RALT: return Key::Alt;
    case SDLK_F1: return Key::F1;
    case SDLK_F12: return Key::F12;
    default: return std::nullopt;
    }
}

void OnButton(const DesktopWindow& window, const SDL_MouseButtonEvent& event) {
    if (event.button == SDL_BUTTON_LEFT || event.button == SDL_BUTTON_RIGHT) {
        // The position goes ahead of the key, so that a press counts at this event's place even if
        // no motion event came before it.
        RawInput::Current().ReportPointer(window.ToScreenPoint(event.x, event.y));
        RawInput::Current().ReportKey(event.button == SDL_BUTTON_LEFT ? Key::PointerPrimary : Key::PointerSecondary,
                                      event.state == SDL_PRESSED);
    }
}

void OnWindowEvent(const SDL_WindowEvent& event) {
    Application& application = Application::Current();
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: application.ReportPaused(true); break;
    // Any of these three lifts the pause. Losing focus does not set it; that is reported
    // separately.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: application.ReportPaused(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: application.ReportFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: application.ReportFocused(false); break;
    default: break;
    }
}

void OnEvent(const DesktopWindow& window, const SDL_Event& event) {
    RawInput& input = RawInput::Current();
    switch (event.type) {
    case SDL_QUIT: Application::Current().Quit(); break;
    case SDL_APP_LOWMEMORY: Application::Current().LowMemory.EmitGuarded(); break;
    case SDL_WINDOWEVENT: OnWindowEvent(event.window); break;
    case SDL_MOUSEMOTION: input.ReportPointer(window.ToScreenPoint(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: OnButton(window, event.button); break;
    case SDL_MOUSEWHEEL: input.ReportWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_TEXTINPUT: input.ReportText(event.text.text); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // SDL repeats SDL_KEYDOWN while a key is held, so ReportKey may get several downs before
        // one up.
        if (const std::optional<Key> key = KeyOf(event.key.keysym.sym)) {
            input.ReportKey(*key, event.type == SDL_KEYDOWN);
        }
        break;
    default: break;
    }
}

} // namespace

void PumpWindowEvents(const DesktopWindow& window) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        OnEvent(window, event);
    }
    Platform::Current().Screen.Size = window.PixelSize();
}

} // namespace Engine
