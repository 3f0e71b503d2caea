/*
 * Plays an advert mediation service with test adverts. `Fetch` puts a unit into `_loaded` and
 * `Play` takes it out, so each play needs a fetch of its own. Banners go another way:
 * `UpdateBanner` compares what is wanted and loaded with what is on the screen, and places or
 * removes the view to match. The outcome of each step goes out through `Reported`.
 */
#include "standins/Mediation/MediationStandIn.h"

#include "engine/platform/Platform.h"
#include "foundation/Core.Common/Device.h"
#include "standins/Mediation/TestAdverts.h"

namespace StandIns {
namespace {

using Advert::AdHappening;
using Advert::AdvertType;

/// Dollars for one impression, in the order of `AdvertType`.
constexpr std::array Revenues{0.012, 0.008, 0.0005};
/// That of a common phone.
constexpr float ScreenHeightInPoints = 720;

} // namespace

Task<> MediationStandIn::Start(Advert::MediationOptions options) {
    co_await Reply();
    _options = std::move(options);
}

Task<> MediationStandIn::Fetch(AdvertType type, std::string unit) {
    co_await Reply();
    // Until `Start` has finished there are no options and a fetch fails. That check has to stand
    // before the look into `DisabledUnits`.
    if (!IsAvailable() || NoFill || !_options || std::ranges::count(_options->DisabledUnits, unit) > 0) {
        ReportFailure(AdHappening::LoadFailed, type, unit);
        co_return;
    }
    _loaded.insert(unit);
    Report(AdHappening::Loaded, type, unit);
    // The unit may be that of a banner that was wanted before it had loaded, which can appear now.
    UpdateBanner();
}

Task<> MediationStandIn::Play(AdvertType type, std::string unit, std::string placement) {
    // The unit is used up before the wait, so a second `Play` in the meantime finds nothing
    // loaded. It stays used up even if the advert then fails to show.
    const bool loaded = _loaded.erase(unit) > 0;
    co_await Reply();
    if (!loaded || !IsAvailable() || FailsToShow) {
        ReportFailure(AdHappening::DisplayFailed, type, unit);
        co_return;
    }

    // The task is kept and awaited further down, so that the display and the revenue are reported
    // without waiting for the advert to end.
    const Task<bool> watched = PlayTestAdvert(Overlay(), type, AdvertSeconds);
    Report(AdHappening::Displayed, type, unit, placement);
    Report(AdHappening::RevenuePaid, type, unit, placement);
    // The wait has to be the first operand: it is needed for every type, and with the type tested
    // first, an advert without a reward would be reported as hidden at once.
    if (co_await watched && type == AdvertType::Rewarded) {
        Report(AdHappening::ReceivedReward, type, unit, placement);
    }
    Report(AdHappening::Hidden, type, unit, placement);
}

void MediationStandIn::CreateBanner(const std::string& unit, Advert::BannerOptions options) {
    // This has to come before the assignment, which replaces the old banner's unit and the handle
    // to its view.
    DestroyBanner(_banner.unit);
    _banner = {unit, std::move(options)};
    Load(AdvertType::Banner, unit);
}

void MediationStandIn::DestroyBanner(const std::string& unit) {
    HideBanner(unit);
    _loaded.erase(unit);
}

float MediationStandIn::ScreenDensity() const {
    // A screen 1440 pixels high gives a density of 2.
    return static_cast<float>(Platform::Current().Screen.Size.y) / ScreenHeightInPoints;
}

void MediationStandIn::SetBannerWanted(const std::string& unit, bool wanted) {
    // A call for a unit other than the current banner's changes nothing.
    if (unit == _banner.unit) {
        _banner.wanted = wanted;
        UpdateBanner();
    }
}

void MediationStandIn::UpdateBanner() {
    const bool visible = _banner.wanted && IsLoaded(_banner.unit);
    if (visible && !_banner.view) {
        // The height is passed as a share of the screen's: 72 points would give 0.1.
        _banner.view = PlaceTestBanner(Overlay(), _banner.options, BannerHeight() / ScreenHeightInPoints);
        // Each time that the view is placed counts as an impression, so hiding a banner and
        // showing it again pays again.
        PayForBanner(_banner.unit).Forget();
    } else if (!visible && _banner.view) {
        std::exchange(_banner.view, nullptr)->Destroy();
    }
}

// The unit is taken by value, since `_banner` may have been replaced by the time the reply comes.
Task<> MediationStandIn::PayForBanner(std::string unit) {
    co_await Reply();
    Report(AdHappening::RevenuePaid, AdvertType::Banner, unit);
}

void MediationStandIn::ShowDebugger() {
    const std::vector<std::string> units(_loaded.begin(), _loaded.end());
    const std::string text = "Units that have loaded:\n" + (units.empty() ? "none" : Join(units, "\n"));
    Overlay().Ask({.Title = "Mediation", .Text = text, .Buttons = {"Close"}}).Forget();
}

void MediationStandIn::Report(AdHappening happening, AdvertType type, const std::string& unit,
                              const std::string& placement) {
    const Advert::AdDescription advert{.Network = "stand-in",
                                       .Creative = "test-card",
                                       .Placement = placement,
                                       .Format = std::string(EnumName(type)),
                                       .Revenue = At(Revenues, static_cast<int>(type))};
    Reported.Emit({.Happening = happening, .Type = type, .UnitID = unit, .Advert = advert});
}

void MediationStandIn::ReportFailure(AdHappening happening, AdvertType type, const std::string& unit) {
    // While there is a network, all other causes, such as `NoFill` or a disabled unit, give the
    // same error.
    const auto error = Device::IsNetworkReachable()
                           ? Advert::AdvertError{1, "There is no advert to show."}
                           : Advert::AdvertError{Advert::MediationError::NoNetwork, "There is no network."};
    Reported.Emit({.Happening = happening, .Type = type, .UnitID = unit, .Error = error});
}

bool MediationStandIn::HasConsent() const {
    // A player who was never asked counts as one who refused.
    return Store().Get("mediation", "consent") == "given";
}

void MediationStandIn::SetConsent(bool consent) {
    Store().Set("mediation", "consent", consent ? "given" : "refused");
}

Task<std::optional<Advert::ConsentFlowError>> MediationStandIn::AskForConsent() {
    co_await Reply();
    if (!IsAvailable()) {
        co_return Advert::ConsentFlowError{"FormUnavailable", "The consent form could not be loaded."};
    }
    const auto choice = co_await Overlay().Ask({.Title = "Advert partners",
                                                .Text = "May our partners use your data to choose adverts for you?",
                                                .Buttons = {"Consent", "Refuse"},
                                                .Dismissible = false});
    // Index 0 is "Consent"; any other answer is stored as a refusal. When the form is unavailable,
    // this is not reached and the earlier choice stands.
    SetConsent(choice == 0);
    co_return std::nullopt;
}

} // namespace StandIns
