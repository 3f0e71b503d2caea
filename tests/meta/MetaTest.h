#pragma once

#include "interfaces/Game.Interface.Bank/BankEvent.h"
#include "meta/Game.Auction/AuctionManager.h"
#include "meta/Game.Progression/ProgressionProfile.h"
#include "meta/Game.Saga/View/SagaViewManager.h"
#include "tests/kit/game/GameTest.h"

namespace Game {

/// Notes what the shop is asked for.
class ShopRequests final : public Object {
public:
    void Subscribe(Handlers& on) override { on(Bank::BankEvent::SHOW, &ShopRequests::OnShow, -1); }

    /// "source: Item"
    std::vector<std::string> Heard;

private:
    void OnShow(const Bank::BankEvent& event) {
        Heard.push_back(fmt::format("{}: {}", event.Source, event.ScrollTo.AssetName()));
        event.StopPropagation();
    }
};

/// Keeps the model of every window that begins to show, so that a test can call one off.
class ShownWindows final : public Object {
public:
    void Subscribe(Handlers& on) override { on(UI::WindowEvent::SHOW_INITIATION, &ShownWindows::OnShow); }

    /// The last one of that class of window; throws if none has shown.
    template <class TModel>
    TModel& Last() const {
        for (const auto& model : std::ranges::reverse_view(_models)) {
            if (auto* found = dynamic_cast<TModel*>(model.get())) {
                return *found;
            }
        }
        throw std::runtime_error("No such window has shown");
    }

private:
    void OnShow(const UI::WindowEvent& event) { _models.push_back(event.Model); }

    std::vector<std::shared_ptr<UI::WindowModel>> _models;
};

/// The real game, for a player who needs no tutorial.
class MetaTest : public Kit::GameTest {
protected:
    /// An item of the main catalogue, such as "Coin"; or a find, such as "finds/Vase".
    static Items::ItemReference Item(std::string_view name) {
        return Items::ItemReference(
            fmt::format("settings/{}/{}", name.starts_with("finds/") ? "auction" : "items", name));
    }

    int Held(std::string_view item) { return Get<Items::ItemManager>().GetAmount(Item(item)); }

    void Hold(std::string_view item, int amount) {
        Get<Items::ItemManager>().Apply({Items::Consumable(Item(item), amount - Held(item)), "test"});
    }

    /// Restarts the game on the map of a player who has won so many levels.
    void StartAfter(int levels) {
        Record<Progression::ProgressionProfile>().SetLevelGlobalID(levels);
        Reboot();
    }

    /// Taps it once it has stopped moving, and waits for what that opens or closes to settle.
    void Use(std::string_view path) {
        WaitFor(path);
        Settle();
        Tap(path);
        Settle();
    }

    void Settle() {
        RunFor(0.5);
        WaitForInput();
    }

    static std::string TextOf(std::string_view path) { return Find<Label>(path).Text(); }

    Saga::SagaManager& GetSaga() { return Get<Saga::SagaManager>(); }
    std::shared_ptr<ShopRequests> ListenToShop() { return CurrentContainer().Create<ShopRequests>(); }
    std::shared_ptr<ShownWindows> ListenToWindows() { return CurrentContainer().Create<ShownWindows>(); }

    /// Buys the current biome's upgrades, until so many are left.
    void UpgradeUntil(int left) {
        Hold("Brick", 200);
        const auto biome = GetSaga().Biome();
        while (biome->MaxUpgradesCount() - biome->UpgradeProgress() > left) {
            GetSaga().TryUpgrade(*std::ranges::find_if(biome->Buildings(), &Saga::BuildingModel::CanUpgrade), "test");
            RunFor(0.8);
        }
    }

    Entity& WidgetOf(int building) { return Get<Saga::SagaViewManager>().UpgradeWidgets().at(building)->Owner(); }
};

} // namespace Game
