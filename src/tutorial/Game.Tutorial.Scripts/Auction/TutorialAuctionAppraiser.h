#pragma once

#include "economy/Core.Items/ItemManager.h"
#include "tutorial/Game.Tutorial.Scripts/Auction/AuctionScript.h"

namespace Game::Auction::Tutorials {

/// The last hint goes with the hand that points home.
class TutorialAuctionAppraiserConfig final : public TutorialConfigOf<class TutorialAuctionAppraiser, HintsConfig<3>> {
    ENGINE_TYPE(TutorialAuctionAppraiserConfig, HintsConfig<3>)

    void Describe(Fields& field) override;

    RequirementList Requirements;
};

/// Has the player sell a find to the appraiser.
class TutorialAuctionAppraiser final : public TutorialScriptOf<TutorialAuctionAppraiserConfig, AuctionScript> {
    ENGINE_TYPE(TutorialAuctionAppraiser, AuctionScript)

    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;
    bool CanRun() const override { return _checker->Check(Config().Requirements); }

private:
    Task<> Step1(CancellationToken token) override;
    bool IsEquipped() const override;
    void OnWindowShow(const UI::WindowEvent& event);

    Ref<Items::ItemManager> _itemManager;
    std::shared_ptr<UI::WindowModel> _verdictWindow;
};

} // namespace Game::Auction::Tutorials
