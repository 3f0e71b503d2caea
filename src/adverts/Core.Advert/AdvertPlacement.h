#pragma once

#include "adverts/Core.Advert/AdvertConfig.h"
#include "adverts/Core.Advert/AdvertJournal.h"
#include "adverts/Core.Advert/AdvertTracker.h"
#include "app/Core.Requirements/RequirementChecker.h"
#include "interfaces/Core.Interface.Advert/IAdvertProvider.h"
#include "interfaces/Core.Interface.Audio/IAudioManager.h"
#include "ui/Core.UI/Windows/WindowManager.h"

namespace Core::Advert {

/// Whether an advert should play without its sound. The manager may be absent.
bool ShouldMute(const Ref<Audio::IAudioManager>& audio);

/// Base of the placements: decides whether an advert may show, and follows one from the request to its outcome.
class AdvertPlacement : public Object, public IAdvertPlacement, public IEventListener {
    ENGINE_TYPE(AdvertPlacement, Object)

    /// An injected placement of the class that `config` names.
    static std::shared_ptr<AdvertPlacement> Create(Container& container, std::string segment, AdUnit unit,
                                                   std::shared_ptr<AdvertPlacementConfig> config);

    void Inject(Injector& in) override;

    void Initialize() final { OnInitialize(); }
    void Tick() override {}
    /// A watch that is under way ends as cancelled.
    void Dispose() final;

    const std::string& ID() const final { return _config->ID; }
    /// The id of the advert configuration that it belongs to.
    const std::string& Segment() const { return _segment; }
    AdvertType GetAdvertType() const { return _config->GetAdvertType(); }

    std::int64_t Timeout() const final;
    using IAdvertPlacement::IsReady;
    bool IsReady(AdvertStatus& status) override;
    void Display(AdvertStatus) final { Record(AdvertAction::Display, true); }
    /// Fails at once when it is not ready, or while another advert is showing. A failure of the service ends only when
    /// the player has closed the alert about it.
    Task<AdvertResult> Watch() override;
    std::string Trace() final;

    void OnAdClicked(const AdvertData&) final {}
    void OnAdDisplayed(const AdvertData& data) final;
    void OnAdDisplayFailed(const AdvertData& data) final;
    void OnAdHidden(const AdvertData& data) final;
    void OnAdReceivedReward(const AdvertData& data) final;
    void OnAdRevenuePaid(const AdvertData& data) final;
    void OnAdReviewCreativeIdGenerated(const AdvertData&) final {}

    bool IsListenerActive() const final { return !_cancellation.IsCancelled(); }
    bool IsListenerKilled() const final { return _cancellation.IsCancelled(); }

protected:
    virtual void OnInitialize() {}
    virtual void OnDispose() {}
    /// Whether a watch would end at once, without an advert.
    virtual bool CheckInstant() const { return false; }

    const AdUnit& Unit() const { return _unit; }
    IAdvertProvider& Provider() const { return *_provider; }
    const AdvertPlacementConfig& UntypedConfig() const { return *_config; }
    /// Cancelled by the disposal.
    CancellationToken Token() const { return _cancellation.Token(); }

    /// Tells analytics and the bus that an advert is being asked for.
    void AnnounceDisplay();
    /// Tells the journal and the bus of a watch; `count` is false for one that showed no advert.
    void AnnounceSuccess(const AdvertData& data, bool count);

private:
    AdvertStatus Status() const;
    bool IsOwn(const AdvertData& data) const { return data.UnitID == _unit.ID(); }
    void Conclude(const AdvertData& data);
    void Raise(std::string_view type);
    void Record(AdvertAction action, bool count);

    Ref<EventDispatcher> _dispatcher;
    Ref<UI::WindowManager> _windowManager;
    Ref<Audio::IAudioManager> _audioManager;
    Ref<IAdvertProvider> _provider;
    Ref<AdvertJournalKeeper> _keeper;
    Ref<AdvertTracker> _tracker;
    std::vector<Ref<IAdvertTracker>> _revenueTrackers;
    Ref<RequirementChecker> _checker;

    std::string _segment;
    AdUnit _unit;
    std::shared_ptr<AdvertPlacementConfig> _config;
    CancellationSource _cancellation;
    /// Present while a watch holds the provider.
    std::optional<CompletionSource<AdvertData>> _outcome;
};

/// Gives a placement its configuration under that one's own class.
template <class TConfig, class Base = AdvertPlacement>
class AdvertPlacementOf : public Base {
public:
    const TConfig& Config() const { return static_cast<const TConfig&>(this->UntypedConfig()); }
};

} // namespace Core::Advert
