/*
 * Stands between the game's placements and the mediation service. Setup puts an ad unit into the
 * slot of its type and loads it; the service then answers through OnReport, which builds a record
 * and either handles the load itself or forwards the event to the attached placement. One seat
 * serves full-screen adverts and another serves banners, so a placement must attach before it can
 * hear anything. After a full-screen advert is hidden or fails to show, the next load starts by
 * itself.
 */
#include "adverts/Core.Applovin/ApplovinAdvertProvider.h"

#include "engine/platform/Platform.h"
#include "foundation/Core.Common/Device.h"

namespace Core::Applovin {
namespace {

/// The delay between failed loads doubles this many times, up to 64 seconds.
constexpr int MaxDoublings = 6;
/// Of the screen's height, for a service that gives no height.
constexpr float DefaultBannerShare = 0.15f;

// First come, first served: a taken seat refuses even the placement that already holds it, until
// it is vacated.
bool Occupy(Ref<IAdvertPlacement>& seat, Ref<IAdvertPlacement> placement) {
    if (seat) {
        return false;
    }
    seat = std::move(placement);
    return true;
}

// The comparison keeps a placement that was refused the seat from evicting the one that holds it.
void Vacate(Ref<IAdvertPlacement>& seat, const Ref<IAdvertPlacement>& placement) {
    if (seat == placement) {
        seat = nullptr;
    }
}

bool IsNetworkTrouble(int code) {
    return code == MediationError::Network || code == MediationError::Timeout || code == MediationError::NoNetwork;
}

} // namespace

void ApplovinAdvertProvider::Inject(Injector& in) {
    in(_mediation);
    in.Optional(_automation);
}

void ApplovinAdvertProvider::Initialize() {
    _mediation->Reported.Connect(this, &ApplovinAdvertProvider::OnReport);
}

void ApplovinAdvertProvider::Dispose() {
    _mediation->Reported.Disconnect(this);
}

bool ApplovinAdvertProvider::IsInitialized() const {
    // Automation is optional. Its NO_ADS flag makes a started service look uninitialized, which
    // turns off readiness, display and banner calls alike.
    return !(_automation && _automation->GetBool(AutomationParameters::NO_ADS)) && _mediation->IsStarted();
}

bool ApplovinAdvertProvider::Attach(Ref<IAdvertPlacement> placement) {
    return Occupy(_placement, std::move(placement));
}

void ApplovinAdvertProvider::Detach(const Ref<IAdvertPlacement>& placement) {
    Vacate(_placement, placement);
}

bool ApplovinAdvertProvider::AttachBanner(Ref<IAdvertPlacement> placement) {
    return Occupy(_bannerPlacement, std::move(placement));
}

void ApplovinAdvertProvider::DetachBanner(const Ref<IAdvertPlacement>& placement) {
    Vacate(_bannerPlacement, placement);
}

void ApplovinAdvertProvider::Setup(AdvertType type, const AdUnit& adUnit) {
    // Replacing the whole slot also sets the count of failed loads back to zero, so a new unit
    // starts with the shortest delay.
    if (Slot& slot = SlotOf(type); slot.unit.ID() != adUnit.ID()) {
        slot = {adUnit};
        Load(type);
    }
}

void ApplovinAdvertProvider::Load(AdvertType type) {
    // A copy, so that a listener of AdvertLoad that changes the slot cannot change the unit
    // halfway through this load.
    const AdUnit unit = SlotOf(type).unit;
    // An empty slot, such as the banner's after DestroyBanner, has nothing to load.
    if (unit.ID().empty()) {
        return;
    }
    Log::Info("[Advert] {} - loading start: {}", EnumName(type), unit.ID());
    AdvertLoad.Emit({.Type = type, .UnitID = unit.ID(), .UnitName = unit.Name()});
    if (type == AdvertType::Banner) {
        _mediation->CreateBanner(unit.ID(), {BannerPosition(), {{"adaptive_banner", "true"}}, Color(1, 1, 1, 1)});
    } else {
        _mediation->Load(type, unit.ID());
    }
}

Task<> ApplovinAdvertProvider::LoadLater(AdvertType type, int seconds) {
    // The slot is read after the wait, so the retry loads whatever unit is in it by then, not
    // necessarily the one that failed.
    co_await Delay(seconds);
    Load(type);
}

bool ApplovinAdvertProvider::IsReady(AdvertType type, const AdUnit& adUnit) const {
    // A banner counts as ready once it has a unit ID and the service runs; only the other types
    // are asked whether they are loaded.
    return IsInitialized() && !adUnit.ID().empty() && (type == AdvertType::Banner || _mediation->IsLoaded(adUnit.ID()));
}

void ApplovinAdvertProvider::Display(AdvertType type, const AdUnit& adUnit, const std::string& placement, bool mute) {
    // Banners are left out because they go through ShowBanner.
    if (IsInitialized() && !adUnit.ID().empty() && type != AdvertType::Banner) {
        _mediation->SetMuted(mute);
        _mediation->Show(type, adUnit.ID(), placement);
    }
}

void ApplovinAdvertProvider::ShowMediationDebugger() {
    if (IsInitialized()) {
        _mediation->ShowDebugger();
    }
}

void ApplovinAdvertProvider::ShowCMP() {
    if (IsInitialized()) {
        AskForConsent().Forget();
    }
}

Task<> ApplovinAdvertProvider::AskForConsent() {
    const auto error = co_await _mediation->AskForConsent();
    Log::Info("[Advert] Consent flow ended: {}", error ? Excerpt(error->Message) : "");
}

AnchorPosition ApplovinAdvertProvider::BannerPosition() const {
    return Device::Ios() ? AnchorPosition::TopCenter : AnchorPosition::BottomCenter;
}

int ApplovinAdvertProvider::BannerDimension() const {
    // A height of 50 at density 2.5 gives 125. When the service gives 0, a screen 2000 high gives
    // 0.15 * 2000 = 300.
    const int height = Truncate(_mediation->BannerHeight() * _mediation->ScreenDensity());
    return height > 0 ? height : Truncate(DefaultBannerShare * static_cast<float>(Platform::Current().Screen.Size.y));
}

void ApplovinAdvertProvider::ShowBanner(const AdUnit& adUnit) {
    if (IsInitialized()) {
        Log::Info("[Advert] Banner - show: {}", adUnit.ID());
        _mediation->ShowBanner(adUnit.ID());
    }
}

void ApplovinAdvertProvider::HideBanner(const AdUnit& adUnit) {
    if (IsInitialized()) {
        // With the seat empty, Forward drops further banner reports until a placement attaches
        // again.
        _bannerPlacement = nullptr;
        Log::Info("[Advert] Banner - hide: {}", adUnit.ID());
        _mediation->HideBanner(adUnit.ID());
    }
}

void ApplovinAdvertProvider::DestroyBanner(const AdUnit& adUnit) {
    if (IsInitialized()) {
        Log::Info("[Advert] Banner - destroy: {}", adUnit.ID());
        _mediation->DestroyBanner(adUnit.ID());
        // Clearing the slot makes Setup treat the same unit as new, and so create the banner
        // again.
        SlotOf(AdvertType::Banner) = {};
    }
}

void ApplovinAdvertProvider::OnReport(const MediationReport& report) {
    // An exception from a placement or listener is logged here and does not reach the service that
    // raised the report. It ends the handling of that report, including any step after the
    // throwing call.
    try {
        Handle(report);
    } catch (const std::exception& error) {
        Log::Error("[Advert] On{}Ad{}: {}", EnumName(report.Type), EnumName(report.Happening), error.what());
    }
}

void ApplovinAdvertProvider::Handle(const MediationReport& report) {
    AdvertData data = RecordOf(report);
    switch (report.Happening) {
    case AdHappening::Loaded: OnLoaded(data); break;
    case AdHappening::LoadFailed: OnLoadFailed(data); break;
    case AdHappening::Clicked: Forward(&IAdvertPlacement::OnAdClicked, data); break;
    case AdHappening::Displayed: Forward(&IAdvertPlacement::OnAdDisplayed, data); break;
    case AdHappening::RevenuePaid: Forward(&IAdvertPlacement::OnAdRevenuePaid, data); break;
    case AdHappening::DisplayFailed:
        data.Error = report.Error;
        // The placement hears of the failure before the replacement starts loading.
        Forward(&IAdvertPlacement::OnAdDisplayFailed, data);
        Load(data.Type);
        break;
    case AdHappening::ReceivedReward:
        data.Result = AdvertResult::Success;
        Forward(&IAdvertPlacement::OnAdReceivedReward, data);
        break;
    case AdHappening::Hidden:
        // The reward arrives as its own report with Success, so the hiding of a rewarded advert is
        // always passed on as Dismiss, even when a reward came before. Other types have no reward,
        // and for them being hidden is the success.
        data.Result = data.Type == AdvertType::Rewarded ? AdvertResult::Dismiss : AdvertResult::Success;
        Forward(&IAdvertPlacement::OnAdHidden, data);
        Load(data.Type);
        break;
    case AdHappening::ReviewCreativeIdGenerated:
        if (!data.Creative.empty()) {
            // Stored as well as forwarded, so that RecordOf can add the review id to later reports
            // on the same creative. An empty creative is skipped above, as it could not serve as a
            // key.
            data.ReviewCreativeId = _creativeMapping[data.Creative] = report.ReviewCreativeId;
            Forward(&IAdvertPlacement::OnAdReviewCreativeIdGenerated, data);
        }
        break;
    case AdHappening::Expanded:
    case AdHappening::Collapsed:
        Log::Info("[Advert] Banner - {}: {}", ToLower(EnumName(report.Happening)), data.UnitID);
        break;
    }
}

void ApplovinAdvertProvider::OnLoaded(AdvertData data) {
    Log::Info("[Advert] {} - loading success: {}", EnumName(data.Type), data.UnitID);
    // Ends the run of failures, so the next one waits 2 seconds again.
    SlotOf(data.Type).reattempt = 0;
    data.Status = AdvertStatus::Ready;
    data.Result = AdvertResult::Success;
    AdvertLoaded.Emit(data);
}

void ApplovinAdvertProvider::OnLoadFailed(const AdvertData& data) {
    if (data.Type == AdvertType::Banner) {
        Log::Warning("[Advert] Banner - loading failure: {} with no retries!", data.UnitID);
    } else {
        const int retries = ++SlotOf(data.Type).reattempt;
        // The count is raised first, so the first failure waits 1 << 1 = 2 seconds, the second 4
        // and the sixth 64. The seventh is capped at six doublings and waits 64 too.
        const int delay = 1 << std::min(retries, MaxDoublings);
        Log::Warning("[Advert] {} - loading failure: {} with {} retries, delay {} sec", EnumName(data.Type),
                     data.UnitID, retries, delay);
        LoadLater(data.Type, delay).Forget();
    }
    // Failures go out through the same signal as successes, so listeners must look at the result.
    // It is sent for banners as well, though they are not retried.
    AdvertLoaded.Emit(data);
}

AdvertData ApplovinAdvertProvider::RecordOf(const MediationReport& report) {
    AdvertData data{.Type = report.Type, .UnitID = report.UnitID};
    // A late report on a unit that has since been replaced keeps its ID but gets no name, rather
    // than the name of the new unit.
    if (const AdUnit& unit = SlotOf(report.Type).unit; unit.ID() == report.UnitID) {
        data.UnitName = unit.Name();
    }
    if (const auto& advert = report.Advert) {
        data.Network = advert->Network;
        data.Creative = advert->Creative;
        data.Placement = advert->Placement;
        data.Revenue = advert->Revenue;
        if (const std::string* review = _creativeMapping.Find(advert->Creative)) {
            data.ReviewCreativeId = *review;
        }
        // For other happenings the format keeps its default, even though the service's record has
        // one.
        if (report.Happening == AdHappening::RevenuePaid ||
            report.Happening == AdHappening::ReviewCreativeIdGenerated ||
            (report.Happening == AdHappening::Clicked && report.Type == AdvertType::Banner)) {
            data.Format = advert->Format;
        }
    }
    if (report.Error) {
        // Lets a placement tell a lost connection from other errors, which become Unknown.
        data.Status = IsNetworkTrouble(report.Error->Code) ? AdvertStatus::Offline : AdvertStatus::Unknown;
        data.Result = AdvertResult::Failure;
    }
    return data;
}

void ApplovinAdvertProvider::Forward(void (IAdvertPlacement::*callback)(const AdvertData&),
                                     const AdvertData& data) const {
    // The type alone picks the seat, and a report for an empty seat is dropped.
    if (const auto placement = (data.Type == AdvertType::Banner ? _bannerPlacement : _placement).Lock()) {
        std::invoke(callback, placement, data);
    }
}

} // namespace Core::Applovin
