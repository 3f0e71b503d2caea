#pragma once

#include "engine/core/Math.h"

#include <array>
#include <deque>
#include <string>

namespace Engine {

/// The pointer's two buttons, and the keys that do not just type text. `Escape` is the phone's back key.
// clang-format off
enum class Key {
    PointerPrimary, PointerSecondary,
    Escape, Enter, Tab, Space, Backspace, Delete, Left, Right, Up, Down, Home, End, Shift, Control, Alt, F1, F12,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on

/// The state of pointer and keyboard in this frame, whether or not the event system is on.
class RawInput {
public:
    static RawInput& Current();

    /// In screen pixels, from the bottom left.
    Vec2 PointerPosition() const { return _pointer; }
    bool WasPressed(Key key) const { return StateOf(key).pressed; }
    bool WasAnyPressed() const { return std::ranges::any_of(_keys, &KeyState::pressed); }
    bool IsHeld(Key key) const { return StateOf(key).held; }
    bool WasReleased(Key key) const { return StateOf(key).released; }
    /// Pressed, or repeated by being held down.
    bool WasTyped(Key key) const { return StateOf(key).typed; }

    /// In notches; positive y is away from the player.
    Vec2 Wheel() const { return _wheel; }
    const std::string& TypedText() const { return _text; }
    /// Fingers on the screen: on a computer, the pointer's buttons.
    int TouchCount() const { return int(IsHeld(Key::PointerPrimary)) + int(IsHeld(Key::PointerSecondary)); }

    /// For what lies above the game. While the result is held, all input goes to it alone, or to a later capture, and
    /// here everything is let go.
    std::shared_ptr<RawInput> Capture();

    // The host reports what happens; it shows from the next frame on, in order.
    void ReportPointer(Vec2 position);
    void ReportKey(Key key, bool down);
    void ReportWheel(Vec2 notches);
    void ReportText(std::string text);

    /// Takes in the reports up to and including the first press or release. So a click, however fast, is pressed in
    /// one frame and released in a later one, each at its own position.
    void BeginFrame();
    bool HasReports() const { return !_reports.empty(); }

private:
    struct KeyState {
        bool pressed = false, held = false, released = false, typed = false;
    };
    struct Report {
        enum class Kind { Pointer, Down, Up, Wheel, Text } kind;
        Key key{};
        Vec2 vector;
        std::string text;
    };

    const KeyState& StateOf(Key key) const { return _keys[static_cast<std::size_t>(key)]; }
    void Advance(std::deque<Report>& reports);
    void LetGo();
    /// True if a key or button changed.
    bool Apply(const Report& report);

    std::vector<std::weak_ptr<RawInput>> _captures;
    std::deque<Report> _reports;
    std::array<KeyState, static_cast<std::size_t>(Key::Z) + 1> _keys;
    Vec2 _pointer;
    Vec2 _wheel;
    std::string _text;
};

} // namespace Engine
