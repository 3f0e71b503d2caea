#pragma once

#include "economy/Core.Rewards/UI/RewardEntryView.h"
#include "interfaces/Core.Interface.Advert.Banner/IHideBanner.h"
#include "ui/Core.UI/Windows/Window.h"
#include "ui/Core.UI/Windows/WindowModel.h"

namespace Game::Interstitial {

class InterstitialScreenModel final : public UI::WindowModel, public Advert::IHideBanner {
public:
    InterstitialScreenModel(Core::Rewards::Reward::EntryList rewards, int timeout, std::string address)
        : WindowModel(std::move(address), UI::UILayer::Overlay), Rewards(std::move(rewards)), Timeout(timeout) {}

    const Core::Rewards::Reward::EntryList Rewards;
    /// Seconds for which it stays, once it has opened.
    const int Timeout;
};

/// Says that an advert is coming and what it pays, and then leaves by itself.
class InterstitialScreen final : public UI::WindowOf<InterstitialScreenModel> {
    ENGINE_TYPE(InterstitialScreen, UI::Window)

    void Describe(Fields& field) override;

private:
    Task<> ShowInitiation(CancellationToken token) override;
    Task<> ShowCompletion(CancellationToken token) override;
    void OnBackButton() override {}
    void OnVeilClick() override {}

    Task<> HideLater();

    Ref<Entity> _rewardContainer;
    Ref<Rewards::RewardListView> _rewardList;
};

} // namespace Game::Interstitial
