#pragma once

#include "shop/Game.Offers/OfferModel.h"

namespace Game::Offers {

class OfferController;

/// Makes controllers and models through the container, which injects them.
class OfferFactory final : public Object {
    ENGINE_TYPE(OfferFactory, Object)

    void Inject(Injector& in) override { in(_container); }

    /// Of the class that the settings name; null params give the default ones.
    std::shared_ptr<OfferController> Create(const std::shared_ptr<OfferConfig>& config,
                                            std::shared_ptr<OfferParams> params);
    /// Of the definition's `ModelType`.
    OfferModelPtr Create(const std::shared_ptr<OfferConfig>& config, OfferRecordPtr record,
                         std::shared_ptr<OfferParams> params);

private:
    Ref<Container> _container;
};

/// Makes the HUD widget of a live offer. Every binding reaches the offer models.
class IOfferWidgetFactory {
public:
    virtual ~IOfferWidgetFactory() = default;

    virtual bool CanCreate(const OfferModel& offer) const = 0;
    /// Null when it cannot; `unchecked` skips the requirements.
    virtual std::shared_ptr<OfferWidgetModel> CreateWidget(const OfferModelPtr& offer, bool unchecked) const = 0;
};

/// Makes the window of a live offer. Every binding reaches the offer models.
class IOfferWindowFactory {
public:
    virtual ~IOfferWindowFactory() = default;

    virtual bool CanCreate(const OfferModel& offer) const = 0;
    /// Null when it cannot; `unchecked` skips the requirements.
    virtual std::shared_ptr<OfferWindowModel> CreateWindow(const OfferModelPtr& offer, bool unchecked) const = 0;
};

/// Both, from the offer's `SimpleOfferVisual`.
class SimpleOfferFactory final : public Object, public IOfferWidgetFactory, public IOfferWindowFactory {
    ENGINE_TYPE(SimpleOfferFactory, Object)

    void Inject(Injector& in) override { in(_checker); }

    bool CanCreate(const OfferModel& offer) const override;
    std::shared_ptr<OfferWidgetModel> CreateWidget(const OfferModelPtr& offer, bool unchecked) const override;
    std::shared_ptr<OfferWindowModel> CreateWindow(const OfferModelPtr& offer, bool unchecked) const override;

private:
    Ref<Requirements::RequirementChecker> _checker;
};

} // namespace Game::Offers
