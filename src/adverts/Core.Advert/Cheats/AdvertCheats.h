/*
 * Declares the cheat provider for trying adverts by hand: watching a unit, toggling the no-ads
 * item, inspecting configurations and clearing the journal. Cheats is the way in; the private
 * methods either add to the list it builds or run when a button is pressed. Its members are
 * injected references, so it keeps no results between calls.
 */
#pragma once

#include "adverts/Core.Advert/AdvertJournal.h"
#include "adverts/Core.Advert/AdvertRepository.h"
#include "adverts/Core.Advert/Cheats/AdvertInspector.h"
#include "app/Core.Cheats/CheatList.h"
#include "economy/Core.Items/ItemManager.h"
#include "interfaces/Core.Interface.Advert/IAdvertManager.h"
#include "interfaces/Core.Interface.Advert/IAdvertProvider.h"

namespace Core::Advert {

class AdvertCheats final : public Object, public ICheatProvider {
public:
    void Inject(Injector& in) override;

    // The button actions capture this object, so it must outlive the lists it returns.
    std::vector<CheatList> Cheats() override;

private:
    void AddConfig(CheatItems& items, const std::shared_ptr<AdvertConfig>& config);
    void AddTraces(CheatItems& items);

    int HeldNoAds() const;
    CheatAction ToggleNoAds();
    void InspectAll();
    void ShowInfo(std::string text);

    Ref<Container> _container;
    Ref<EventDispatcher> _dispatcher;
    Ref<AdvertRepository> _repository;
    Ref<IAdvertManager> _manager;
    Ref<IAdvertProvider> _provider;
    Ref<AdvertInspector> _inspector;
    Ref<AdvertJournalKeeper> _keeper;
    Ref<RequirementChecker> _checker;
    Ref<AdvertSettings> _settings;
    Ref<Items::ItemManager> _itemManager;
};

} // namespace Core::Advert
