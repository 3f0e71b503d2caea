/*
 * Builds the advert page of the cheat menu from the state at the time of the call: provider tools,
 * a no-ads toggle, buttons for each configuration, journal reset and placement traces. Which
 * buttons exist and what they are called is settled then, while the toggle, the inspection and the
 * traces read the state again when pressed. Texts to show leave as an event through the
 * dispatcher.
 */
#include "adverts/Core.Advert/Cheats/AdvertCheats.h"

#include "adverts/Core.Advert/Cheats/CheatPlacement.h"
#include "app/Core.Cheats/CheatEvent.h"
#include "app/Core.Cheats/CheatItems.h"

namespace Core::Advert {

using Cheats::Button;
using Cheats::GroupH;
using Cheats::GroupV;
using Cheats::Hiding;
using Cheats::Make;

void AdvertCheats::Inject(Injector& in) {
    in(_container);
    in(_dispatcher);
    in(_repository);
    in(_manager);
    in(_provider);
    in(_inspector);
    in(_keeper);
    in(_checker);
    in(_settings);
    in(_itemManager);
}

std::vector<CheatList> AdvertCheats::Cheats() {
    // The toggle's label comes from the amount held now, but ToggleNoAds counts afresh on the
    // press.
    CheatItems items{
        Make<Button>("Debugger", [this] { _provider->ShowMediationDebugger(); }),
        Make<Button>("ShowCmp", [this] { _provider->ShowCMP(); }),
        Make<Button>(HeldNoAds() > 0 ? "Enable Ads" : "Disable Ads", [this] { return ToggleNoAds(); }),
    };
    for (const auto& config : _repository->Configs()) {
        AddConfig(items, config);
    }
    items.push_back(Make<GroupH>(CheatItems{Make<Button>("Inspect All", [this] { InspectAll(); }),
                                            Hiding("Reset All", [this] { _keeper->Reset(); })}));
    AddTraces(items);
    return {{"Advert", {Make<GroupH>(CheatItems{Make<GroupV>(std::move(items))})}, 1200}};
}

void AdvertCheats::AddConfig(CheatItems& items, const std::shared_ptr<AdvertConfig>& config) {
    // Test gives the requirement that failed, or null if all hold. A configuration that fails gets
    // a single button, which names that requirement and shows the annotated configuration, and no
    // watch buttons.
    if (const auto failed = _checker->Test(config->Requirements)) {
        items.push_back(Make<Button>(config->ID + " <!REQ>", [this, config, failed] {
            ShowInfo(fmt::format("[Advert] Test failed: {}\n\n{}", ParameterOf(AsObject(failed.get())->GetType()),
                                 _inspector->Inspect(*config)));
        }));
        return;
    }
    for (const AdvertType type : {AdvertType::Rewarded, AdvertType::Interstitial}) {
        // A type whose unit has no id cannot be asked for, so it gets no button.
        if (const AdUnit unit = config->GetAdUnit(type); !unit.ID().empty()) {
            // Configuration "Main" with a rewarded unit named "U1" reads "Watch Rewarded" and
            // below it "Main (U1)". Each press creates a new placement, because one holds the
            // result of a single watch.
            items.push_back(
                Make<Button>(fmt::format("Watch {}\n{} ({})", EnumName(type), config->ID, unit.Name()),
                             [this, type, unit] { _container->Create<CheatPlacement>(type, unit)->Watch().Forget(); }));
        }
    }
}

void AdvertCheats::AddTraces(CheatItems& items) {
    // Several configurations may list the same placement id; this set keeps it to one button.
    std::set<std::string> listed;
    for (const auto& config : _repository->Configs()) {
        if (!config->Placements || !_checker->Check(config->Requirements)) {
            continue;
        }
        for (const auto& entry : *config->Placements) {
            // Both an empty entry and an id that the manager does not know end as null here and
            // are skipped.
            const Ref<IAdvertPlacement> placement = entry ? _manager->TryGetPlacement(entry->ID) : nullptr;
            if (placement && listed.insert(entry->ID).second) {
                // The reference is captured to keep the placement alive for the button, and Trace
                // runs only on the press, so its text is current.
                items.push_back(Make<Button>(entry->ID, [this, placement] { ShowInfo(placement->Trace()); }));
            }
        }
    }
}

// An unset item counts as none held, so ToggleNoAds has to check the reference itself.
int AdvertCheats::HeldNoAds() const {
    return _settings->NoAds ? _itemManager->GetAmount(_settings->NoAds) : 0;
}

CheatAction AdvertCheats::ToggleNoAds() {
    if (!_settings->NoAds) {
        Log::Error("NoAds item is not set in AdvertSettings");
        return CheatAction::None;
    }
    const int held = HeldNoAds();
    // Holding 3 applies -3 and leaves none; holding 0 applies +1.
    _itemManager->Apply(
        {"Game", Items::Consumable(_settings->NoAds, held > 0 ? -held : 1), Items::TransactionSource::ADMIN});
    return CheatAction::Hide;
}

void AdvertCheats::InspectAll() {
    auto configs = _repository->Configs();
    // Configurations that apply now come first, and both groups keep their order. Only the local
    // list is rearranged, not the repository.
    std::ranges::stable_partition(configs,
                                  [this](const auto& config) { return _checker->Check(config->Requirements); });
    std::string text;
    for (const auto& config : configs) {
        text += _inspector->Inspect(*config) + "\n";
    }
    ShowInfo(std::move(text));
}

void AdvertCheats::ShowInfo(std::string text) {
    _dispatcher->Dispatch(CheatEvent(CheatEvent::SHOW_INFO, std::move(text)));
}

} // namespace Core::Advert
