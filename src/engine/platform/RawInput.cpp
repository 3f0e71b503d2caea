/*
 * Queues the host's reports and turns them into the state of one frame. `BeginFrame` picks a
 * single receiver, the latest capture still held or else this object, which applies reports up to
 * the first key change; the rest wait in the queue.
 */
#include "engine/platform/RawInput.h"

#include "engine/core/PerRun.h"

namespace Engine {

RawInput& RawInput::Current() {
    return PerRun<RawInput>();
}

void RawInput::ReportPointer(Vec2 position) {
    _reports.push_back({.kind = Report::Kind::Pointer, .vector = position});
}

void RawInput::ReportKey(Key key, bool down) {
    _reports.push_back({.kind = down ? Report::Kind::Down : Report::Kind::Up, .key = key});
}

void RawInput::ReportWheel(Vec2 notches) {
    _reports.push_back({.kind = Report::Kind::Wheel, .vector = notches});
}

void RawInput::ReportText(std::string text) {
    _reports.push_back({.kind = Report::Kind::Text, .text = std::move(text)});
}

std::shared_ptr<RawInput> RawInput::Capture() {
    auto capture = std::make_shared<RawInput>();
    // The capture knows the pointer's place before any report reaches it.
    capture->_pointer = _pointer;
    _captures.push_back(capture);
    return capture;
}

void RawInput::BeginFrame() {
    // Must come before the loop, which uses what `lock` gives without a check.
    std::erase_if(_captures, [](const auto& capture) { return capture.expired(); });
    RawInput* receiver = this;
    for (const auto& capture : _captures) {
        receiver->LetGo();
        receiver = capture.lock().get();
    }
    receiver->Advance(_reports);
}

void RawInput::Advance(std::deque<Report>& reports) {
    for (KeyState& key : _keys) {
        // Only `held` outlasts a frame.
        key = {.held = key.held};
    }
    _wheel = {};
    _text.clear();
    // The report that ends the loop is still popped. Of a move, a press and a release, one frame
    // takes the first two and the next the release.
    for (bool changed = false; !changed && !reports.empty(); reports.pop_front()) {
        changed = Apply(reports.front());
    }
}

void RawInput::LetGo() {
    for (KeyState& key : _keys) {
        // A held key shows as released for one frame; the next call finds it not held and clears
        // that too.
        key = {.released = key.held};
    }
    _wheel = {};
    _text.clear();
}

bool RawInput::Apply(const Report& report) {
    KeyState& key = _keys[static_cast<std::size_t>(report.key)];
    switch (report.kind) {
    case Report::Kind::Pointer: _pointer = report.vector; return false;
    case Report::Kind::Wheel: _wheel += report.vector; return false;
    case Report::Kind::Text: _text += report.text; return false;
    // A repeat while held counts as typed but not pressed, and still ends the frame.
    case Report::Kind::Down: key = {.pressed = !key.held, .held = true, .typed = true}; return true;
    case Report::Kind::Up: key = {.released = key.held}; break;
    }
    // A release of a key that was not held changes nothing, so the frame goes on taking reports.
    return key.released;
}

} // namespace Engine
