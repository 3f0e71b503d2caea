#pragma once

#include "interfaces/Core.Interface.Analytics/IAnalytics.h"
#include "shop/Core.Purchasing/Purchase.h"

namespace Core::Purchasing {

class PurchaseTracker final : public Object {
public:
    void Inject(Injector& in) override { in(_analytics); }

    /// For one that the store has confirmed.
    void Track(const Purchase& purchase);

private:
    Ref<Analytics::IAnalytics> _analytics;
};

} // namespace Core::Purchasing
