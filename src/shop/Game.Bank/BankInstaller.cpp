/*
 * Makes the shop's types known to the engine and binds its services, with the settings asset as
 * the instance that BankRepository collects.
 */
#include "shop/Game.Bank/BankInstaller.h"

#include "shop/Game.Bank/BankItem.h"
#include "shop/Game.Bank/BankManager.h"
#include "shop/Game.Bank/BankProcessorProduct.h"
#include "shop/Game.Bank/BankProcessorReward.h"
#include "shop/Game.Bank/UI/BankItemView.h"
#include "shop/Game.Bank/UI/BankSwitchButton.h"
#include "shop/Game.Bank/UI/BankWidgetHighlighter.h"
#include "shop/Game.Bank/UI/BankWindow.h"

namespace Game::Bank {

void BankInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<BankSettings, BankWindow, BankItemContainer, BankBundlesContainer, BankItemListView, BankItemView,
              BankSwitchButton, BankWidgetHighlighter>();
    // A configuration reads its items polymorphically, so the concrete item classes are registered
    // here beside it.
    types.AddPolymorphs<BankConfig, BankItemReward, BankItemProduct>();
}

void BankInstaller::Install(Container& container) {
    container.BindInstance(Assets::Load<BankSettings>("settings/shop/BankSettings"));
    container.Bind<BankRepository>().Eager();
    container.Bind<BankProcessorProduct>();
    container.Bind<BankProcessorReward>();
    // The manager has both processors injected as a list, so a further way of selling needs a
    // binding here, not a change there.
    container.Bind<BankManager>().Eager();
}

} // namespace Game::Bank
