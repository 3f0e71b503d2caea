#pragma once

#include "engine/text/Label.h"
#include "ui/Core.Localization/LocalizationModule.h"

namespace Core::UI {

/// A label that counts down.
class Timer final : public Component {
    ENGINE_TYPE(Timer, Component)

    using Formatter = std::function<std::string(std::int64_t)>;

    void Describe(Fields& field) override;

    /// From now, on the game's clock.
    Timer& Countdown(std::int64_t seconds, Formatter formatter);
    /// `remaining` is asked for the seconds in every frame.
    Timer& Countdown(std::function<std::int64_t()> remaining, Formatter formatter);
    /// Whenever the second shown changes.
    Timer& OnChange(std::function<void()> callback);
    Timer& OnComplete(std::function<void()> callback);
    /// Whether both callbacks are dropped on completion.
    Timer& Cleanup(bool cleanup);
    /// Stops counting, and leaves the label as it is.
    Timer& Reset();
    void Refresh() const;

private:
    void OnLateUpdate() override { Step(); }
    void Step();

    /// By default, that of its own entity.
    Ref<Label> _target;
    /// If it has a key, its text stands in for zero.
    Ref<Localization::LocalizationModule> _locale;
    std::function<std::int64_t()> _remaining;
    std::int64_t _seconds = 0;
    Formatter _formatter;
    std::function<void()> _onChange;
    std::function<void()> _onComplete;
    bool _cleanup = false;
    bool _completed = false;
};

/// Takes touches, and draws nothing.
class TouchZone final : public Graphic {
    ENGINE_TYPE(TouchZone, Graphic)
};

} // namespace Core::UI
