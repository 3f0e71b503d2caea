/*
 * Declares the purchase window, which joins the common booster presentation to two ways of paying
 * and leaves its outcome in the model.
 */
#pragma once

#include "economy/Core.Items.UI/SinglePackView.h"
#include "economy/Game.CoreKernel.Tricks/UI/TrickWindow.h"
#include "economy/Game.CoreKernel.Tricks/UI/TrickWindowModels.h"
#include "interfaces/Core.Interface.Advert/IAdvertManager.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"
#include "ui/Core.UI/Widgets/WidgetController.h"

namespace Game::Tricks {

/// Offers a booster for coins, or for an advert while one is ready.
class BuyTrickWindow final : public UI::UIComponentOf<BuyTrickWindowModel, TrickWindow>, public UI::IWidgetController {
    ENGINE_TYPE(BuyTrickWindow, TrickWindow)

    static constexpr std::string_view STATE_ADS = "Ads";
    // Chosen when there is no advert manager, no placement for the booster, or no advert ready.
    static constexpr std::string_view STATE_NO_ADS = "NoAds";

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Expose(Actions& action) override;
    // Applies this window's own settings to whichever widget is handed in; hiding the window
    // unregisters it as a controller.
    void UpdateWidget(UI::Widget& widget) override { UI::ApplySettings(_widgetSettings, widget); }

private:
    Task<> ShowInitiation(CancellationToken token) override;
    Task<> HideInitiation(CancellationToken token) override;

    void OnBuyClicked();
    Task<> OnAdsClicked();
    // Takes the model as a parameter because the window may have moved on from it while an advert
    // ran.
    void OnBought(BuyTrickWindowModel& model);
    void UpdateAdvertState(const TrickConfig& config);
    // Null without an advert manager, so callers check before use.
    Ref<Advert::IAdvertPlacement> FindPlacement(const TrickConfig& config) const;

    Ref<Advert::IAdvertManager> _advertManager;
    Ref<UI::NoticeController> _noticeController;
    Ref<UI::WidgetManager> _widgetManager;

    // The views and labels down to the hard price may be left unassigned; the code skips those
    // that are.
    Ref<Items::SinglePackView> _packView;
    Ref<UI::StateViewContainer> _buttonsViewContainer;
    Ref<Label> _rewardAdsAmountText;
    Ref<Label> _rewardCoinsAmountText;
    Ref<Label> _hardPriceText;
    Audio::AudioReference _buySound;
    UI::WidgetSettingsList _widgetSettings;
};

} // namespace Game::Tricks
