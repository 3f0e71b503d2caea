/*
 * Writes the tests' offers as JSON assets and drives them through the running game. The
 * definitions and the catalogue that lists them must be written before the game boots, because the
 * installer binds the catalogue by its address. After that the helpers go from a name to a
 * controller, a live model, a product and a purchase, and a missing step throws with the offer's
 * name or ID instead of handing back null. An event log is bound beside the offers and gathers
 * lines until a test takes them.
 */
#include "tests/shop/Game.Offers/OfferTest.h"

namespace Kit {

using namespace Game::Offers;

namespace {

class OfferTestInstaller final : public Engine::Installer {
public:
    void RegisterTypes(Engine::TypeRegistry& types) override { types.Add<ProbeOfferWindow>(); }
    void Install(Engine::Container& container) override {
        // No other binding here asks for the log, so it is bound eagerly to be listening before a
        // test first reads it.
        container.Bind<OfferEventLog>().Eager();
        OfferSettingsInstaller(std::string(OfferTest::CatalogAddress)).Install(container);
    }
};

} // namespace

void OfferEventLog::Subscribe(Engine::Handlers& on) {
    for (const auto type : {OfferEvent::PRODUCE, OfferEvent::SUCCESS, OfferEvent::FULFILL, OfferEvent::DESTROY}) {
        on(type, &OfferEventLog::Hear);
    }
}

void OfferEventLog::Hear(const OfferEvent& event) {
    const std::string_view type = event.Type();
    // Keeps what follows the first dot of the type. A type without a dot stays whole, since npos +
    // 1 wraps to 0.
    Heard.push_back(fmt::format("{} {}", type.substr(type.find('.') + 1), event.Offer->ID()));
}

void OfferTest::Define(const std::vector<OfferSpec>& offers) {
    std::vector<std::string> addresses;
    for (const OfferSpec& offer : offers) {
        addresses.push_back(fmt::format("\"{}\"", AddressOf(offer.Name)));
        WriteOffer(offer);
    }
    WriteAsset(std::string(CatalogAddress) + ".json",
               fmt::format(R"({{"__type": "OfferCatalog", "Offers": [{}]}})", fmt::join(addresses, ", ")));
}

// The parts are pasted in as raw JSON, so each must be valid by itself. The guid is a digest of
// the name: writing the same name again keeps the guid, and another name gets another.
void OfferTest::WriteOffer(const OfferSpec& offer) {
    WriteAsset(AddressOf(offer.Name) + ".json",
               fmt::format(R"({{"__type": "{}", "guid": "{}", "Retention": {}, "Timing": {},
                       "Settings": {}, "Balance": {{"__type": "SegmentationOfferBalance", "Segmentation": {}}},
                       "Visual": {}}})",
                           offer.Type, Engine::Md5Hex(offer.Name), offer.Retention, offer.Timing, offer.Settings,
                           offer.Segmentation, offer.Visual));
}

Engine::Runtime::Installers OfferTest::Installers() {
    Engine::Runtime::Installers installers = ShopTest::Installers();
    installers.insert(installers.begin(), std::make_shared<OfferTestInstaller>());
    return installers;
}

OfferController& OfferTest::Controller(std::string_view name) {
    OfferControllerPtr controller;
    if (!Manager().TryGetController(ReferenceOf(name), controller)) {
        throw Engine::StateError("The offer {} is not registered", name);
    }
    return *controller;
}

OfferModelPtr OfferTest::Produce(std::string_view name) {
    OfferModelPtr model = Controller(name).Produce("Test", nullptr);
    if (!model) {
        throw Engine::StateError("The offer {} was not produced", name);
    }
    return model;
}

// Looks only in the segment that the model has chosen, so a model without one fails in Require
// before the search.
OfferProductPtr OfferTest::Product(const OfferModel& model, std::string_view id) {
    for (const OfferProductPtr& product : Engine::Require(model.Segment()).Products()) {
        if (product->ID == id) {
            return product;
        }
    }
    throw Engine::StateError("The offer {} has no product {}", model.ID(), id);
}

OfferPurchase OfferTest::Buy(const OfferModelPtr& model, std::string_view id) {
    return Await(model->Purchase(Product(*model, id), "Test"));
}

} // namespace Kit
