/*
 * Registers the component types of the item views, and separately binds the object that makes
 * gains fly.
 */
#include "economy/Core.Items.UI/ItemsUIInstaller.h"

#include "economy/Core.Items.UI/ItemView.h"
#include "economy/Core.Items.UI/ItemsTransactionFly.h"
#include "economy/Core.Items.UI/PackView.h"
#include "economy/Core.Items.UI/RechargeableWidget.h"
#include "economy/Core.Items.UI/SinglePackView.h"

namespace Core::Items {

void ItemsUIInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<ItemWidget, ItemWidgetSettings, RechargeableWidget, ItemView, ItemViewWithAnchor, SinglePackView,
              PackView, ItemDependantPackView, PackListView, ItemsFlyInstaller>();
}

void ItemsFlyInstaller::Install(Container& container) {
    // Eager, because it works by listening for transactions: nothing here asks for it, so a lazy
    // binding would leave it unbuilt.
    container.Bind<ItemsTransactionFly>().Eager();
}

} // namespace Core::Items
