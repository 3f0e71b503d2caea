#pragma once

#include "shop/Game.Offers/OfferInstaller.h"
#include "shop/Game.Offers/OfferManager.h"
#include "shop/Game.Offers/UI/OfferWindowModel.h"
#include "tests/shop/ShopTest.h"
#include "ui/Core.UI/Windows/Window.h"

namespace Kit {

/// A window for offers, with the kit's frame and close button.
class ProbeOfferWindow final : public Core::UI::WindowOf<Game::Offers::OfferWindowModel> {
    ENGINE_TYPE(ProbeOfferWindow, Window)
};

/// Hears the life of offers: "PRODUCE trial_1" and so on.
class OfferEventLog final : public Engine::Object {
    ENGINE_TYPE(OfferEventLog, Object)

    void Subscribe(Engine::Handlers& on) override;

    std::vector<std::string> Heard;

private:
    void Hear(const Game::Offers::OfferEvent& event);
};

/// One offer of the test's catalogue, "settings/offers/test/{Name}". Each part is the JSON of that part.
struct OfferSpec {
    std::string Name;
    std::string Settings = R"({"__type": "TriggerOfferSettings", "AutoProduce": false, "AutoDisplay": false})";
    std::string Timing = R"({"__type": "DurationOfferTiming", "Duration": 3600})";
    /// Two free packs of one coin each, bought once each, in a segment without a limit.
    std::string Segmentation = R"([{"__type": "PluralProductOfferSegment", "GUID": "s1", "Products": [
        {"__type": "OfferProductPack", "ID": "first", "Reward": {"Entries": [{"Item": {"Pack":
            {"__type": "ConsumablePack", "Reference": "settings/items/Coin", "Amount": 1}}}]}},
        {"__type": "OfferProductPack", "ID": "second", "Reward": {"Entries": [{"Item": {"Pack":
            {"__type": "ConsumablePack", "Reference": "settings/items/Coin", "Amount": 1}}}]}}]}])";
    /// A window and no widget, which the map's HUD would place.
    std::string Visual = R"({"__type": "OfferVisual", "Components": [{"__type": "SimpleOfferVisual",
        "Window": "templates/offers/ProbeOfferWindow"}]})";
    int Retention = 4;
    /// The definition's class, which names the class of its live models.
    std::string Type = "OfferConfig";
};

/// The game with a catalogue of the test's own offers.
class OfferTest : public ShopTest {
public:
    static constexpr std::string_view CatalogAddress = "settings/offers/test/Catalog";

    OfferTest() {
        WriteAsset("templates/offers/ProbeOfferWindow.json",
                   R"({"extends": "templates/kit/Window", "ProbeOfferWindow": {}})");
        Define({{"trial"}});
    }

    /// Replaces the catalogue; call it before `Boot`.
    void Define(const std::vector<OfferSpec>& offers);
    /// A definition that the catalogue does not list.
    void WriteOffer(const OfferSpec& offer);
    static std::string AddressOf(std::string_view name) { return fmt::format("settings/offers/test/{}", name); }
    static Game::Offers::OfferReference ReferenceOf(std::string_view name) {
        return Game::Offers::OfferReference(AddressOf(name));
    }

    Game::Offers::OfferManager& Manager() { return Get<Game::Offers::OfferManager>(); }
    Game::Offers::OfferProfile& Profile() { return Record<Game::Offers::OfferProfile>(); }
    /// The registered controller of that offer; a failure when there is none.
    Game::Offers::OfferController& Controller(std::string_view name = "trial");
    /// Its live model, or null.
    Game::Offers::OfferModelPtr Model(std::string_view name = "trial") { return Controller(name).Model(); }
    /// Produces it at once, past the action queue, and gives the live model.
    Game::Offers::OfferModelPtr Produce(std::string_view name = "trial");
    Game::Offers::OfferProductPtr Product(const Game::Offers::OfferModel& model, std::string_view id);
    /// Buys and waits for the result.
    Game::Offers::OfferPurchase Buy(const Game::Offers::OfferModelPtr& model, std::string_view id);
    /// What the bus has said of offers since the last call.
    std::vector<std::string> TakeHeard() { return std::exchange(Get<OfferEventLog>().Heard, {}); }
    /// The log lines that hold the text.
    int Lines(std::string_view text) { return Logged().Count(text); }

protected:
    Engine::Runtime::Installers Installers() override;
};

} // namespace Kit
