#pragma once

#include "interfaces/Core.Interface.Advert/IAdMediation.h"
#include "interfaces/Core.Interface.Advert/IAdvertProvider.h"
#include "interfaces/Core.Interface.Automation/IAutomationEnvironment.h"

namespace Core::Applovin {

using namespace Advert;

/// Keeps an advert of each full-screen kind loaded, and passes the service's reports on to the attached placements.
class ApplovinAdvertProvider final : public Object, public IAdvertProvider, public IInitializable, public IDisposable {
public:
    void Inject(Injector& in) override;
    void Initialize() override;
    void Dispose() override;

    bool Attach(Ref<IAdvertPlacement> placement) override;
    void Detach(const Ref<IAdvertPlacement>& placement) override;
    bool AttachBanner(Ref<IAdvertPlacement> placement) override;
    void DetachBanner(const Ref<IAdvertPlacement>& placement) override;

    /// Does nothing for the unit that is in use.
    void Setup(AdvertType type, const AdUnit& adUnit) override;
    bool IsReady(AdvertType type, const AdUnit& adUnit) const override;
    void Display(AdvertType type, const AdUnit& adUnit, const std::string& placement, bool mute) override;

    void ShowMediationDebugger() override;
    void ShowCMP() override;

    AnchorPosition BannerPosition() const override;
    int BannerDimension() const override;
    void ShowBanner(const AdUnit& adUnit) override;
    /// Also detaches the banner's placement.
    void HideBanner(const AdUnit& adUnit) override;
    void DestroyBanner(const AdUnit& adUnit) override;

private:
    struct Slot {
        AdUnit unit;
        /// Loads that have failed in a row.
        int reattempt = 0;
    };

    bool IsInitialized() const;
    Slot& SlotOf(AdvertType type) { return At(_slots, static_cast<int>(type)); }

    void Load(AdvertType type);
    Task<> LoadLater(AdvertType type, int seconds);
    Task<> AskForConsent();

    void OnReport(const MediationReport& report);
    void Handle(const MediationReport& report);
    void OnLoaded(AdvertData data);
    void OnLoadFailed(const AdvertData& data);
    AdvertData RecordOf(const MediationReport& report);
    void Forward(void (IAdvertPlacement::*callback)(const AdvertData&), const AdvertData& data) const;

    Ref<IAdMediation> _mediation;
    Ref<IAutomationEnvironment> _automation;

    /// In the order of `AdvertType`.
    std::array<Slot, 3> _slots;
    Ref<IAdvertPlacement> _placement;
    Ref<IAdvertPlacement> _bannerPlacement;
    /// The review id of each creative.
    OrderedMap<std::string, std::string> _creativeMapping;
};

} // namespace Core::Applovin
