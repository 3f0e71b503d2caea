/*
 * Declares a placement for trying a unit by hand, which the provider drives through the same
 * callbacks as a regular one. Those for display, failure, hiding and reward carry the watch
 * forward; the remaining ones are empty.
 */
#pragma once

#include "interfaces/Core.Interface.Advert/IAdvertProvider.h"
#include "interfaces/Core.Interface.Audio/IAudioManager.h"

namespace Core::Advert {

/// Plays one advert of a unit, outside all rules. It pays nothing, and the journal does not hear of it.
class CheatPlacement final : public Object, public IAdvertPlacement {
public:
    CheatPlacement(AdvertType type, AdUnit unit);

    void Inject(Injector& in) override;

    void Initialize() override {}
    void Tick() override {}
    void Dispose() override {}

    const std::string& ID() const override { return _id; }
    std::int64_t Timeout() const override { return 0; }
    bool IsReady(AdvertStatus& status) override;
    void Display(AdvertStatus) override {}
    // Meant for one call per object, as the completion source holds a single result and is not
    // renewed.
    Task<AdvertResult> Watch() override;
    std::string Trace() override { return {}; }

    void OnAdClicked(const AdvertData&) override {}
    void OnAdDisplayed(const AdvertData& data) override;
    void OnAdDisplayFailed(const AdvertData& data) override;
    void OnAdHidden(const AdvertData& data) override;
    void OnAdReceivedReward(const AdvertData& data) override;
    // Left empty, so the revenue of a trial advert is not passed on from here.
    void OnAdRevenuePaid(const AdvertData&) override {}
    void OnAdReviewCreativeIdGenerated(const AdvertData&) override {}

private:
    void Raise(std::string_view type);

    Ref<EventDispatcher> _dispatcher;
    Ref<IAdvertProvider> _provider;
    Ref<Audio::IAudioManager> _audioManager;

    AdvertType _type;
    AdUnit _unit;
    // Kept as a member because ID() returns a reference to it.
    std::string _id;
    CompletionSource<AdvertResult> _completion;
};

} // namespace Core::Advert
