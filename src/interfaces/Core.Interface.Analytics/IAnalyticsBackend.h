#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core::Analytics {

/// An event's parameters as the outside services take them: in order, and each as text or null.
using TextValues = OrderedMap<std::string, std::optional<std::string>>;

BOOST_DEFINE_ENUM_CLASS(DependencyStatus, Available, Unavailable)

struct AdvertConsent {
    bool Personalization = false;
    bool UserData = false;
};

/// The analytics service, with its crash reporter.
class IAnalyticsBackend {
public:
    virtual ~IAnalyticsBackend() = default;

    virtual Task<DependencyStatus> CheckDependencies() = 0;
    virtual void SetConsent(AdvertConsent consent) = 0;
    virtual void ReportUncaughtExceptionsAsFatal() = 0;
    virtual Task<std::string> InstallationID() = 0;
    virtual void LogEvent(const std::string& name, const TextValues& parameters) = 0;
};

} // namespace Core::Analytics
