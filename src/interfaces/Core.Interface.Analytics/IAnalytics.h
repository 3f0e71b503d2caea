#pragma once

#include "foundation/Core.Common/Collections/OrderedDictionary.h"

namespace Core::Analytics {

/// The pipeline that every analytics event goes through. Events reach the sinks in the order they were logged.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    /// Whether events reach the sinks.
    virtual bool Active() const = 0;
    /// Whether every event is also written to the log.
    virtual bool Verbose() const = 0;
    virtual void SetVerbose(bool verbose) = 0;
    /// Flips `Active`, remembers it, and gives the new value.
    virtual bool Switch() = 0;

    /// Goes with every later event.
    virtual void SetProperty(const std::string& property, Value value) = 0;
    /// "event_number" is the pipeline's own key, and must not be among the properties.
    virtual void LogEvent(std::string_view event, const Properties& properties = {}) = 0;
};

/// Adds its pairs to every event, over any of the same name.
class IAnalyticsPropertyProvider {
public:
    virtual ~IAnalyticsPropertyProvider() = default;
    virtual Properties Collect() = 0;
};

/// A service that finished events are handed to.
class IAnalyticsServer {
public:
    virtual ~IAnalyticsServer() = default;

    /// False means that it is not available.
    virtual Task<bool> Setup() = 0;
    virtual void Process(const Properties& parameters) = 0;
};

namespace AnalyticsConstants {

inline constexpr const char* EVENT_NAME_KEY = "event_name";

} // namespace AnalyticsConstants
} // namespace Core::Analytics
