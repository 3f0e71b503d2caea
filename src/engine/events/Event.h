#pragma once

#include <string_view>

namespace Engine {

/// Base of what travels on the bus. An event class keeps its type strings as constants: its name, a point and an
/// upper-case word, such as "WindowEvent.SHOW_INITIATION".
class Event {
public:
    virtual ~Event() = default;

    std::string_view Type() const { return _type; }

    /// No later handler gets this event.
    void StopPropagation() const { _propagationStopped = true; }
    bool IsPropagationStopped() const { return _propagationStopped; }

protected:
    /// `type` is a constant: it is not copied.
    explicit Event(std::string_view type) : _type(type) {}

private:
    std::string_view _type;
    mutable bool _propagationStopped = false;
};

/// An event that is nothing but its type.
class SignalEvent final : public Event {
public:
    explicit SignalEvent(std::string_view type) : Event(type) {}
};

/// Lets an object hold its handlers back, or give them up.
class IEventListener {
public:
    virtual ~IEventListener() = default;

    /// While false, its handlers are skipped.
    virtual bool IsListenerActive() const = 0;
    /// Once true, its handlers are removed.
    virtual bool IsListenerKilled() const = 0;
};

} // namespace Engine
