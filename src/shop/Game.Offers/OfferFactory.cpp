/*
 * Creates the objects an offer runs on, from classes and templates that its definition names.
 * Controllers and models are built from run-time type information, prepared with their data and
 * then injected. Widgets and windows come from the visual's SimpleOfferVisual component, and a
 * null result means that the offer has none to show now.
 */
#include "shop/Game.Offers/OfferFactory.h"

#include "shop/Game.Offers/OfferController.h"
#include "shop/Game.Offers/UI/OfferWidgetModel.h"
#include "shop/Game.Offers/UI/OfferWindowModel.h"

namespace Game::Offers {

namespace {

// The class is known only at run time, so the cast checks it. A mismatch throws an error naming
// the expected and the found type, and no null reaches the callers.
template <class T>
std::shared_ptr<T> Make(const TypeInfo& type) {
    auto object = std::dynamic_pointer_cast<T>(type.Create());
    if (!object) {
        throw ArgumentError(fmt::format("[Offer] {} expected, but {} found!", T::TypeName, type.Name()));
    }
    return object;
}

bool IsTemplate(const TemplateReference& reference) {
    return reference.IsReferenceValid() && reference.IsReferenceExist();
}

} // namespace

std::shared_ptr<OfferController> OfferFactory::Create(const std::shared_ptr<OfferConfig>& config,
                                                      std::shared_ptr<OfferParams> params) {
    auto controller = Make<OfferController>(config->Settings()->ControllerType());
    // Prepare goes before the injection, so an Inject override can already use the definition and
    // the parameters. Null params become the shared default, so Params() is not null after this.
    controller->Prepare(config, params ? std::move(params) : OfferParams::Default());
    _container->InjectInto(*controller);
    return controller;
}

OfferModelPtr OfferFactory::Create(const std::shared_ptr<OfferConfig>& config, OfferRecordPtr record,
                                   std::shared_ptr<OfferParams> params) {
    auto model = Make<OfferModel>(config->ModelType());
    model->Prepare(config, std::move(record), params ? std::move(params) : OfferParams::Default());
    _container->InjectInto(*model);
    return model;
}

// Looks only for the component. CreateWidget and CreateWindow can still return null after this is
// true, for a missing template or unmet requirements.
bool SimpleOfferFactory::CanCreate(const OfferModel& offer) const {
    return offer.Config()->Visual()->HasComponent<SimpleOfferVisual>();
}

std::shared_ptr<OfferWidgetModel> SimpleOfferFactory::CreateWidget(const OfferModelPtr& offer, bool unchecked) const {
    const auto visual = offer->Config()->Visual()->GetComponent<SimpleOfferVisual>();
    // `unchecked` waives the requirements but not the template, without which there is nothing to
    // build.
    if (!visual || !IsTemplate(visual->Widget) || (!unchecked && !_checker->Check(visual->Requirements))) {
        return nullptr;
    }
    return std::make_shared<OfferWidgetModel>(offer, visual->Widget.Guid(), visual->Priority, visual->GetRootID());
}

std::shared_ptr<OfferWindowModel> SimpleOfferFactory::CreateWindow(const OfferModelPtr& offer, bool unchecked) const {
    const auto visual = offer->Config()->Visual()->GetComponent<SimpleOfferVisual>();
    // The window has requirements of its own, so an offer may get a widget but no window, or the
    // reverse.
    if (!visual || !IsTemplate(visual->Window) || (!unchecked && !_checker->Check(visual->WindowRequirements))) {
        return nullptr;
    }
    auto window = std::make_shared<OfferWindowModel>(offer, visual->Window.Guid());
    window->WithLayer(visual->WindowLayer);
    return window;
}

} // namespace Game::Offers
