#pragma once

#include "app/Core.Cheats/CheatList.h"
#include "economy/Core.Items/ItemManager.h"

namespace Core::Items {

/// The cheat page on which a tester sets the holdings, one provider at a time.
class ItemCheats final : public Object, public ICheatProvider {
public:
    void Inject(Injector& in) override;
    std::vector<CheatList> Cheats() override;

private:
    CheatItems CheatsOf(const Ref<IItemProvider>& provider);
    std::shared_ptr<CheatItem> ConsumableStepper(const ItemReference& item);
    std::shared_ptr<CheatItem> UnlimitedStepper(const ItemReference& item);
    std::shared_ptr<CheatItem> PermanentRow(const Ref<IItemProvider>& provider, const ItemReference& item);

    Ref<ItemManager> _itemManager;
    Ref<EventDispatcher> _dispatcher;
};

} // namespace Core::Items
