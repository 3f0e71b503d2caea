#pragma once

#include "app/Core.Requirements/RequirementChecker.h"
#include "liveops/Core.Calendar/CampaignDebugInfo.h"
#include "liveops/Core.Tovarin/TovarinManager.h"

namespace Core::Calendar {

/// Starts campaigns at the local clock's hours, keeps their runs in the profile, and writes them into the manifest. A
/// run that has begun ends at an instant, whatever the local clock does meanwhile. The manifest is renewed only when a
/// run starts: a content pack ends by its own countdown.
class CalendarManager final : public Object, public ICheatProvider, public ISetupable, public IDisposable {
    ENGINE_TYPE(CalendarManager, Object)

    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;

    std::vector<CheatList> Cheats() override;
    SetupAttribute Attribute() const override { return {{SetupID::Calendar}, {SetupID::Profile}}; }
    Task<bool> Setup() override;
    void Dispose() override { _cancellation.Cancel(); }

    /// Closes the runs that are over and starts those that are due. True if any started.
    bool TryStartCampaigns(std::vector<CampaignDebugInfo>* debugInfos = nullptr);
    /// Stores it, but does not make it current.
    Tovarin::Manifest GenerateManifest() const;
    void Inspect();

private:
    CalendarProfile& GetProfile() const { return *_profileManager->Get<CalendarProfile>(); }

    Task<> Update(double interval);
    void OnProgressionPublished();
    void CompleteCampaigns();
    /// Whether a run that is due may start. None when one of its type is running.
    std::optional<CampaignStatus> Admit(const CalendarItem& item, const CalendarRecord* passed,
                                        std::int64_t start) const;
    bool CheckExistedCampaign(std::string_view type) const;
    void StartCampaign(const CalendarItem& item, std::int64_t startTime);

    Ref<EventDispatcher> _dispatcher;
    Ref<IProfileManager> _profileManager;
    Ref<CalendarConfig> _config;
    Ref<RequirementChecker> _requirementChecker;
    Ref<Tovarin::TovarinManager> _tovarinManager;
    CancellationSource _cancellation;
};

class CalendarInstaller final : public Installer {
    ENGINE_TYPE(CalendarInstaller, Installer)

    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
    /// The client reads the manifest as it sets up. Services that wait for the same set-up start in binding order, so
    /// the calendar has written the manifest by then only when it is bound first.
    std::vector<InstallerClass> Precedes() const override { return {InstallerClass::Of<Tovarin::TovarinInstaller>()}; }
};

} // namespace Core::Calendar
