#pragma once

#include "economy/Core.Items/ItemManager.h"
#include "economy/Core.Rewards/RewardProfile.h"
#include "engine/canvas/ScrollView.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/FrameLoop.h"
#include "shop/Core.Purchasing/PaymentProfile.h"
#include "standins/Payments/PaymentStandIn.h"
#include "tests/kit/game/ServicesTest.h"

#include <algorithm>

namespace Kit {

class ShopTest : public ServicesTest {
public:
    static inline const std::string SmallGems = "example.tintrove.gems_1";

    StandIns::PaymentStandIn& Store() { return Get<StandIns::PaymentStandIn>(); }
    int Amount(const std::string& item) {
        return Get<Core::Items::ItemManager>().GetAmount(Core::Items::ItemReference("settings/items/" + item));
    }
    int Payments() { return Record<Core::Purchasing::PaymentProfile>().GetPaymentCNT(Core::Period::Total); }

    /// By the tab, or by a counter, which scrolls to its currency.
    void OpenShop(std::string_view button = "BankTab", std::string_view picture = {}) {
        WaitForInput();
        Tap(button);
        WaitForWindow("BankWindow", picture);
        WaitUntilListsStill();
    }

    /// Until every list has stood still for as long as a tap needs to reach what it shows: a list that scrolls to a
    /// section by itself takes no tap while it moves, nor for a moment after.
    void WaitUntilListsStill() {
        constexpr double still = 0.5;
        WaitUntil([] {
            const double now = Engine::Time::UnscaledElapsed();
            return std::ranges::all_of(Engine::Scene::Current().FindComponents<Engine::ScrollView>(),
                                       [now](const auto& view) { return view->LastMovedAt() < now - still; });
        });
    }

    /// Whatever a Buy opened: the payment sheet and the reward, or the reward alone.
    void PayAndCollect() {
        if (TryFind("TestSheet")) {
            Tap("TestSheet/Pay");
        }
        Collect();
    }

    void Collect() {
        WaitFor("RewardScreen");
        while (TryFind("RewardScreen") && !HasFailure()) {
            WaitForInput();
            Tap(Engine::Vec2(270, 300));
            RunFor(0.2);
        }
    }

    /// Starts again from what is on disk, until the store has delivered all and every reward is granted.
    void PlayOnFromDisk() {
        Boot();
        WaitUntil([&] { return Store().PendingCount() == 0; });
        // Every stored reward is restored as the map shows.
        Reboot();
        if (!Record<Core::Rewards::RewardProfile>().Records().empty()) {
            Collect();
        }
        EXPECT_EQ(Store().PendingCount(), 0);
    }
};

} // namespace Kit
