/*
 * Sets up the auction in two lifetimes. The project's installer registers the types and binds the
 * proxy and the notification producer, which outlive the map's scene; the scene's installer binds
 * the settings, the tracker, the manager and the trade controller. The two meet when the manager,
 * once injected, writes itself and its settings into the proxy.
 */
#include "meta/Game.Auction/AuctionInstaller.h"

#include "meta/Game.Auction/AuctionNotificationProducer.h"
#include "meta/Game.Auction/UI/AppraiserPurchaseWindow.h"
#include "meta/Game.Auction/UI/AppraiserResultWindow.h"
#include "meta/Game.Auction/UI/AppraiserRewardScreen.h"
#include "meta/Game.Auction/UI/AuctionSwitchButton.h"
#include "meta/Game.Auction/UI/AuctionWindow.h"
#include "meta/Game.Auction/UI/SpeedupWindow.h"

namespace Game::Auction {

void AuctionProjectInstaller::RegisterTypes(TypeRegistry& types) {
    // The scene's installer registers nothing itself, so its own type, its settings and the
    // windows' types are all registered here.
    types.Add<AuctionInstaller, AuctionSettings, AppraiserResult>();
    types.Add<AuctionSwitchButton, AuctionWindow, ShelfComponent, TradeElementComponent, InventoryElementComponent>();
    types.Add<InventoryCard>();
    types.Add<AppraiserPurchaseWindow, AppraiserResultWindow, AppraiserRewardScreen, SpeedupWindow>();
}

void AuctionProjectInstaller::Install(Container& container) {
    container.Bind<AuctionProxyController>();
    container.Bind<AuctionNotificationProducer>();
}

// The inventory controller that the manager also asks for is not bound here: it comes from
// AuctionItemsInstaller, which must be in the project's list.
void AuctionInstaller::Install(Container& container) {
    container.BindInstance(Assets::Load<AuctionSettings>("settings/auction/AuctionSettings"));
    container.Bind<AuctionTracker>();
    container.Bind<AuctionManager>();
    container.Bind<TradeController>();
}

} // namespace Game::Auction
