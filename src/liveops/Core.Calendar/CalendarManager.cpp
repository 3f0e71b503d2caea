/*
 * Runs the campaign calendar: at set-up, at a fixed interval after it and when progression is
 * published, it closes finished runs, asks each item's start rule whether a run is due, and
 * records those that it admits. The runs live only in the calendar profile, and each manifest is
 * built anew from its records. Closing comes before starting, because the start rules and the
 * cooldown work from the last passed run.
 */
#include "liveops/Core.Calendar/CalendarManager.h"

#include "app/Core.Cheats/CheatEvent.h"
#include "app/Core.Cheats/CheatItems.h"
#include "engine/assets/Assets.h"
#include "foundation/Core.Common/Device.h"
#include "interfaces/Game.Interface.Progression/ProgressionEvents.h"
#include "liveops/Core.Calendar/EventStarts.h"

namespace Core::Calendar {
namespace {

using namespace Tovarin;

constexpr double CheckSeconds = 5;

Campaign ToCampaign(const CalendarRecord& run, TovarinStatus status) {
    return {.ID = CampaignID(run.StartTime(), run.CampaignType()),
            .Type = run.CampaignType(),
            .Content = run.CampaignContent(),
            .Generation = 1,
            .Version = 1,
            .Status = status,
            .Distribution = {"fixed", run.StartTime(), run.StartTime(), run.FinishTime(), run.FinishTime()}};
}

} // namespace

void CalendarManager::Inject(Injector& in) {
    in(_dispatcher);
    in(_profileManager);
    in(_config);
    in(_requirementChecker);
    in(_tovarinManager);
}

void CalendarManager::Subscribe(Handlers& on) {
    on(Game::Progression::ProgressionEvent::PUBLISH, &CalendarManager::OnProgressionPublished);
}

std::vector<CheatList> CalendarManager::Cheats() {
    using namespace Cheats;
    // Sets the manifest even when no run has started, unlike the periodic check.
    const auto update = [this] {
        TryStartCampaigns();
        _tovarinManager->SetManifest(GenerateManifest());
    };
    return {{"Calendar",
             {Hiding("Update campaigns", update), Make<Button>("Cleanup", [this] { GetProfile().Clear(); }),
              Make<Button>("Inspect", [this] { Inspect(); })},
             450}};
}

Task<bool> CalendarManager::Setup() {
    TryStartCampaigns();
    // Called for what it stores: the client reads the manifest in its own set-up, so the returned
    // copy is not needed.
    GenerateManifest();
    CompleteCampaigns();
    // Not awaited, as the loop has no end of its own and set-up would never finish.
    Update(CheckSeconds).Forget();
    co_return true;
}

Task<> CalendarManager::Update(double interval) {
    while (true) {
        // The wait comes first, since set-up has just made a check. It carries the token that
        // `Dispose` cancels.
        co_await Delay(interval, _cancellation.Token());
        OnProgressionPublished();
    }
}

void CalendarManager::OnProgressionPublished() {
    if (TryStartCampaigns()) {
        _tovarinManager->SetManifest(GenerateManifest());
    }
}

bool CalendarManager::TryStartCampaigns(std::vector<CampaignDebugInfo>* debugInfos) {
    CompleteCampaigns();
    bool started = false;
    for (const CalendarItem& item : _config->Campaigns) {
        const CalendarRecord* passed = GetProfile().PassedRecord().Find(item.CampaignType);
        const auto [due, start] = Require(item.Start).Check(passed, item);
        // Only a rule that answers Active goes on to `Admit`; any other answer stands as the
        // item's status.
        const std::optional<CampaignStatus> status = due == CampaignStatus::Active ? Admit(item, passed, start) : due;
        if (status == CampaignStatus::Active) {
            StartCampaign(item, start);
            started = true;
        }
        // An item whose type is already running has no status and adds no entry here; `Inspect`
        // lists it from the active records.
        if (status && debugInfos) {
            debugInfos->push_back({CampaignID(start, item.CampaignType), start, start + item.Duration, *status});
        }
    }
    return started;
}

std::optional<CampaignStatus> CalendarManager::Admit(const CalendarItem& item, const CalendarRecord* passed,
                                                     std::int64_t start) const {
    using enum CampaignStatus;
    const std::int64_t now = TimeMachine::NowUnixSeconds();
    if (item.InternetRequire && !Device::IsNetworkReachable()) {
        return NoInternet;
    }
    // The pause counts from the end of the last run: with a finish at 1,000 and an interval of
    // 600, the item is held until 1,600. One that is not repeatable is held for as long as its
    // passed record exists.
    if (passed && (!item.Repeatable || now - passed->FinishTime() < item.RepeatInterval)) {
        return Cooldown;
    }
    if (!_requirementChecker->Check(item.Requirement)) {
        return RequirementNotPass;
    }
    // Comes after the other checks, so a running item that fails one of them reports that status
    // instead of none.
    if (CheckExistedCampaign(item.CampaignType)) {
        return std::nullopt;
    }
    // With a start at 10,000, a duration of 3,600 and an `IgnoreDuration` of 600, a run may start
    // up to 13,000, when exactly 600 seconds are left; at 13,001 it is OutOfTime.
    return start + item.Duration - now >= item.IgnoreDuration ? Active : OutOfTime;
}

bool CalendarManager::CheckExistedCampaign(std::string_view type) const {
    return std::ranges::any_of(GetProfile().ActiveRecords(), [&](const CalendarRecord& run) {
        return run.CampaignType() == type && run.FinishTime() >= TimeMachine::NowUnixSeconds();
    });
}

void CalendarManager::StartCampaign(const CalendarItem& item, std::int64_t startTime) {
    GetProfile().AddRecord({item.CampaignType, item.CampaignContent, startTime, startTime + item.Duration});
}

void CalendarManager::CompleteCampaigns() {
    // Walks a copy, because `CloseRecord` erases from the very list that is being read.
    for (const CalendarRecord& run : std::vector(GetProfile().ActiveRecords())) {
        // A run whose finish is this very second still counts as running, here as in
        // `CheckExistedCampaign`.
        if (run.FinishTime() < TimeMachine::NowUnixSeconds()) {
            GetProfile().CloseRecord(run);
        }
    }
}

Manifest CalendarManager::GenerateManifest() const {
    Manifest manifest;
    // Holds at most one run of each type, so a type can appear twice in the manifest: once
    // completed and once active.
    for (const auto& [type, run] : GetProfile().PassedRecord()) {
        manifest.LoadableCampaigns->push_back(ToCampaign(run, TovarinStatus::COMPLETED));
    }
    for (const CalendarRecord& run : GetProfile().ActiveRecords()) {
        manifest.LoadableCampaigns->push_back(ToCampaign(run, TovarinStatus::ACTIVE));
    }
    TovarinManager::Persist(manifest);
    return manifest;
}

void CalendarManager::Inspect() {
    std::vector<CampaignDebugInfo> infos;
    // This is a real pass, not a dry one: runs that are due are started and recorded by it.
    TryStartCampaigns(&infos);
    for (const CalendarRecord& run : GetProfile().ActiveRecords()) {
        infos.push_back({CampaignID(run.StartTime(), run.CampaignType()), run.StartTime(), run.FinishTime()});
    }
    std::string text;
    for (const CampaignDebugInfo& info : infos) {
        text += info.ToString() + "\n";
    }
    _dispatcher->Dispatch(CheatEvent(CheatEvent::SHOW_INFO, text));
}

void CalendarInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<CalendarConfig, DayOfWeekEventStart, InstantStart>();
    types.AddPolymorphs<CalendarProfile>();
}

void CalendarInstaller::Install(Container& container) {
    container.BindInstance(Assets::Load<CalendarConfig>("settings/liveops/CalendarConfig"));
    container.Bind<CalendarManager>().Eager();
}

} // namespace Core::Calendar
