#pragma once

#include "economy/Core.Items/ItemManager.h"
#include "interfaces/Core.Interface.Analytics/IAnalytics.h"

namespace Core::Items {

/// Reports each pack of a completed transaction as "item_got" or "item_spend".
class ItemTracker final : public Object {
public:
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;

private:
    void OnTransactionComplete(const TransactionEvent& event);
    void Report(const Pack& pack, const Transaction& transaction);

    Ref<ItemManager> _itemManager;
    Ref<Analytics::IAnalytics> _analytics;
};

} // namespace Core::Items
