/*
 * Runs a countdown by asking a function for the seconds left at each late update. Step raises
 * negative answers to zero, and redraws and calls OnChange's callback only when the number differs
 * from the last one. The setters return the timer, so calls can be chained.
 */
#include "ui/Core.UI/Controls/Timer.h"

#include "engine/scene/Entity.h"
#include "foundation/Core.Common/TimeMachine.h"

namespace Core::UI {

namespace {

/// By value, since a callback may replace itself.
void Notify(std::function<void()> callback) {
    if (callback) {
        callback();
    }
}

} // namespace

void Timer::Describe(Fields& field) {
    field("Target", _target);
    field("Locale", _locale);
}

Timer& Timer::Countdown(std::int64_t seconds, Formatter formatter) {
    // Fixes the end as a point in time, so the count follows the clock instead of adding up
    // frames.
    const std::int64_t end = WrappingAdd(TimeMachine::NowUnixSeconds(), seconds);
    return Countdown([end] { return WrappingSubtract(end, TimeMachine::NowUnixSeconds()); }, std::move(formatter));
}

Timer& Timer::Countdown(std::function<std::int64_t()> remaining, Formatter formatter) {
    _formatter = std::move(formatter);
    _remaining = std::move(remaining);
    _completed = false;
    // A countdown that starts at zero completes inside this call, so its callbacks have to be set
    // beforehand.
    Step();
    // Step redraws only on a change, so this shows a new formatter's text when the seconds are the
    // same as before.
    Refresh();
    return *this;
}

Timer& Timer::OnChange(std::function<void()> callback) {
    _onChange = std::move(callback);
    return *this;
}

Timer& Timer::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

Timer& Timer::Cleanup(bool cleanup) {
    _cleanup = cleanup;
    return *this;
}

Timer& Timer::Reset() {
    _remaining = nullptr;
    _seconds = 0;
    return *this;
}

void Timer::Step() {
    if (!_remaining) {
        return;
    }
    const std::int64_t seconds = std::max<std::int64_t>(_remaining(), 0);
    if (std::exchange(_seconds, seconds) != seconds) {
        Refresh();
        Notify(_onChange);
        // A changed number allows completion again, so time added after zero leads to a second
        // completion.
        _completed = false;
    }
    // Marked before the callback runs, so a countdown started from the callback keeps its own
    // cleared flag.
    if (seconds == 0 && !std::exchange(_completed, true)) {
        Notify(_onComplete);
        if (_cleanup) {
            _onChange = _onComplete = nullptr;
        }
    }
}

void Timer::Refresh() const {
    if (_seconds == 0 && _locale && !_locale->Key().empty()) {
        _locale->Localize();
    } else if (Label* label = _target ? _target.Get() : Owner().GetComponent<Label>(); label && _formatter) {
        label->SetText(_formatter(_seconds));
    }
}

} // namespace Core::UI
