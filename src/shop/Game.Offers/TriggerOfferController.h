#pragma once

#include "app/Core.Triggers/TriggerManager.h"
#include "shop/Game.Offers/OfferController.h"

namespace Game::Offers {

/// An offer that reacts to named triggers. A list missing from remote data is empty.
class TriggerOfferSettings final : public OfferSettings {
    ENGINE_TYPE(TriggerOfferSettings, OfferSettings)

    void Describe(Fields& field) override;
    const TypeInfo& ControllerType() const override;

    /// Produce on installation when no unfinished copy exists.
    bool AutoProduce = true;
    /// Show the window of a new copy.
    bool AutoDisplay = true;
    std::vector<TriggerData> ProduceTriggers;
    std::vector<TriggerData> DisplayTriggers;
    std::vector<TriggerData> FailureTriggers;
    std::vector<TriggerData> SuccessTriggers;
    RequirementList ProduceRequirements;
    RequirementList DisplayRequirements;
    RequirementList FailureRequirements;
    RequirementList SuccessRequirements;
};

/// Produces on installation and on its produce triggers; shows, succeeds and fails on the others while a copy lives.
class TriggerOfferController final : public OfferController {
    ENGINE_TYPE(TriggerOfferController, OfferController)

    void Inject(Injector& in) override;

    /// Throws an `ArgumentError` for settings of another class.
    std::shared_ptr<TriggerOfferSettings> Settings() const;

    bool TryProduce(const std::string& context) override;
    bool CanProduce() const override;
    /// Queued for the triggers of a change of state, at once for the others.
    void ExecuteProduce(const std::string& source) override;
    bool CanDisplay() const override;
    void ExecuteDisplay(const std::string& source) override;

protected:
    void OnInstall() override;
    void OnProduce(const std::string& source, bool initial) override;
    void OnProcessStart() override;
    void OnProcessFinal() override;
    void OnDispose() override;

private:
    void TryProduceOn(const TriggerData& trigger);
    void TryDisplayOn(const TriggerData& trigger);
    void TryFulfillOn(const TriggerData& trigger, OfferStatus status);

    Ref<TriggerManager> _triggerManager;
    /// What is bound, so that a remote change of the settings cannot leave a binding behind.
    std::vector<std::string> _produceTriggers;
    std::vector<std::string> _modelTriggers;
    /// The live model that those are bound to.
    OfferModelPtr _bound;
};

} // namespace Game::Offers
