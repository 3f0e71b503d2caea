/*
 * Declares an analytics backend that keeps a journal on disk in place of sending events.
 */
#pragma once

#include "interfaces/Core.Interface.Analytics/IAnalyticsBackend.h"
#include "standins/Common/Journal.h"
#include "standins/Common/StandIn.h"

namespace StandIns {

/// Writes what it receives to "analytics.jsonl", also without a network.
class AnalyticsStandIn final : public StandIn, public Analytics::IAnalyticsBackend {
public:
    const Path& File() const { return _journal.File(); }

    // This and `InstallationID` await a reply first; the other calls write to the journal at once.
    Task<Analytics::DependencyStatus> CheckDependencies() override;
    void SetConsent(Analytics::AdvertConsent consent) override;
    // Only records that it was asked for; no exception handler is set here.
    void ReportUncaughtExceptionsAsFatal() override { _journal.Write("crash_reporting", {{"fatal", true}}); }
    Task<std::string> InstallationID() override;
    void LogEvent(const std::string& name, const Analytics::TextValues& parameters) override;

private:
    Journal _journal{"analytics"};
};

} // namespace StandIns
