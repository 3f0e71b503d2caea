#pragma once

#include "app/Core.ActionQueue/IActionQueue.h"
#include "economy/Core.Items.UI/ItemsTransactionFly.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "shop/Game.Offers/OfferFactory.h"

namespace Game::Offers {

/// Runs one registered definition: produces its model, or resumes an unfinished one from the profile, hands it to the
/// inventory as a buyer, watches its timer, and disposes it when it ends. Produce and display go through the action
/// queue. The base decides nothing about when; subclasses do, by overriding the protected virtual operations.
class OfferController : public Object {
    ENGINE_TYPE(OfferController, Object)

    OfferController() = default;

    /// Called once by the factory, before the injection.
    void Prepare(std::shared_ptr<OfferConfig> config, std::shared_ptr<OfferParams> params);
    void Inject(Injector& in) override;

    /// Null once disposed.
    const std::shared_ptr<OfferConfig>& Config() const { return _config; }
    const std::shared_ptr<OfferParams>& Params() const { return _params; }
    /// The live model, or null.
    const OfferModelPtr& Model() const { return _model; }
    OfferProfile& Profile() const;

    /// Once, by the manager: fetches the store's data, resumes an unfinished record, installs.
    void Initialize();
    /// Makes the live model of `record`, or of a new one. Null when the model could not initialise.
    OfferModelPtr Produce(const std::string& source, OfferRecordPtr record);
    /// For the admin panel: ends the live model and erases its record.
    void Cleanup();
    /// By the manager, when it unregisters the offer.
    void Dispose();
    void Install() { OnInstall(); }

    /// Asked by the manager for a context; true when it acted.
    virtual bool TryProduce(const std::string& /*context*/) { return false; }
    virtual bool CanProduce() const { return !_model; }
    /// Queued behind what waits.
    virtual void EnqueueProduce(const std::string& source);
    /// Beside the action that runs, if one does.
    virtual void ExecuteProduce(const std::string& source);
    virtual bool CanDisplay() const { return _model != nullptr; }
    virtual void EnqueueDisplay(const std::string& source);
    virtual void ExecuteDisplay(const std::string& source);

protected:
    virtual void OnInstall() {}
    /// `initial` for a new record, false for a resumed one.
    virtual void OnProduce(const std::string& /*source*/, bool /*initial*/) {}
    /// The model has just become the live one.
    virtual void OnProcessStart() {}
    /// The live model has ended.
    virtual void OnProcessFinal() {}
    virtual void OnDispose() {}

    Requirements::RequirementChecker& Checker() const { return *_checker; }

private:
    void Restore();
    Task<> Process(OfferModelPtr model);
    Task<> Observe(OfferModelPtr model);
    void Queue(bool enqueue, std::string_view priority, std::shared_ptr<QueueAction> action);

    Ref<EventDispatcher> _dispatcher;
    Ref<IProfileManager> _profileManager;
    Ref<Purchasing::PurchaseManager> _purchaseManager;
    Ref<Purchasing::InventoryManager> _inventoryManager;
    Ref<OfferFactory> _factory;
    Ref<IActionQueue> _actionQueue;
    Ref<Requirements::RequirementChecker> _checker;

    std::shared_ptr<OfferConfig> _config;
    std::shared_ptr<OfferParams> _params;
    OfferModelPtr _model;
};

using OfferControllerPtr = std::shared_ptr<OfferController>;

/// Produces an offer when its turn comes, if it still can.
class ProduceOfferAction final : public QueueAction {
    ENGINE_TYPE(ProduceOfferAction, QueueAction)

    ProduceOfferAction(Ref<OfferController> controller, std::string source)
        : Controller(std::move(controller)), Source(std::move(source)) {}

    std::string ToString() const override;

    const Ref<OfferController> Controller;
    const std::string Source;

protected:
    Task<> Execute(CancellationToken token) override;
};

/// Shows a live offer's window when its turn comes, and lasts until it has hidden.
class DisplayOfferAction final : public QueueAction {
    ENGINE_TYPE(DisplayOfferAction, QueueAction)

    DisplayOfferAction(Ref<OfferController> controller, OfferModelPtr offer, std::string source)
        : Controller(std::move(controller)), Offer(std::move(offer)), Source(std::move(source)) {}

    void Inject(Injector& in) override;
    std::string ToString() const override;

    const Ref<OfferController> Controller;
    const OfferModelPtr Offer;
    const std::string Source;

protected:
    Task<> Execute(CancellationToken token) override;

private:
    Ref<Core::Items::ItemsTransactionFly> _flights;
};

} // namespace Game::Offers
