/*
 * Declares the service through which the game shows the shop and buys from it. It holds at most
 * one window, and that window pointer ties the parts together: opening sets it, purchases report
 * to it, refreshes go through it, and the start of hiding clears it. It is also an inventory
 * handler, which lets it claim the store purchases that were made in the shop.
 */
#pragma once

#include "app/Core.Requirements/RequirementChecker.h"
#include "shop/Core.Purchasing/InventoryManager.h"
#include "shop/Game.Bank/BankRepository.h"
#include "shop/Game.Bank/UI/BankWindowModel.h"
#include "ui/Core.UI/Windows/WindowManager.h"

namespace Game::Bank {

/// Opens the one shop window, and sells each item through the first processor that can.
class BankManager final : public Object, public IBankManager, public Purchasing::IInventoryHandler {
public:
    void Inject(Injector& in) override;
    // Has to wait for injection, because the inventory is itself an injected reference.
    void OnInjected() override { _inventory->AddHandler(this); }
    void Subscribe(Handlers& on) override;

    Lifecycle Show(std::string source, BankReason reason, std::optional<BankOption> options,
                   const Items::ItemReference& scrollTo) override;
    Lifecycle Show(const std::string& bankID, std::string source, BankReason reason, std::optional<BankOption> options,
                   const Items::ItemReference& scrollTo) override;
    Lifecycle Show(const Items::ItemReference& reference, std::string source, BankReason reason,
                   std::optional<BankOption> options) override;
    void Hide() override { _windowManager->Hide(_window); }
    Task<BankResult> Purchase(std::shared_ptr<IBankModel> bank, std::shared_ptr<IBankItemModel> item) override;
    // Appended at the end, so processors registered earlier are asked first when an item is sold.
    void Register(Ref<IBankProcessor> processor) override { _processors.push_back(std::move(processor)); }
    void Unregister(const Ref<IBankProcessor>& processor) override { std::erase(_processors, processor); }

    // Serves both as the handler's id and as the source passed to the processors with each
    // purchase.
    std::string ID() const override { return Purchasing::PurchaseCategory::BANK; }
    // The lowest value an int can have, so no other handler can rank below this one.
    int Priority() const override { return std::numeric_limits<int>::min(); }
    // Only answers whether the purchase belongs to the shop; the reward is granted by the
    // processor.
    bool Handle(const Purchasing::Purchase& purchase) override { return purchase.Source == ID(); }

private:
    Lifecycle Open(const BankConfig& config, std::string source, std::optional<BankOption> options,
                   const Items::ItemReference& scrollTo);
    /// Empty when it can open.
    std::string_view Obstacle(const BankConfig& config) const;
    BankItems ItemsOf(const BankConfig& config, const BankSegment& segment) const;
    BankItemModels Generate(const BankItems& items) const;
    Task<> Observe(std::shared_ptr<BankWindowModel> window);
    void OnRefresh();

    Ref<UI::WindowManager> _windowManager;
    Ref<BankRepository> _repository;
    Ref<RequirementChecker> _checker;
    Ref<Purchasing::InventoryManager> _inventory;
    // Entries may be empty references, so they are tested before use.
    std::vector<Ref<IBankProcessor>> _processors;
    std::vector<Ref<IBankItemsProvider>> _providers;
    /// From the request until it begins to hide.
    std::shared_ptr<BankWindowModel> _window;
};

} // namespace Game::Bank
