/*
 * Builds the page from which a tester edits holdings: a dropdown of providers above a container
 * that is refilled when another one is chosen. Counts and unlimited time change through the item
 * manager, as transactions from ADMIN. Permanent statuses are written straight to the provider's
 * record, so that row sends the events itself.
 */
#include "economy/Core.Items/ItemCheats.h"

#include "app/Core.Cheats/CheatItems.h"
#include "economy/Core.Items/ItemRecord.h"

namespace Core::Items {
namespace {

using Cheats::Make;

// Providers are told apart by class name alone, so two of the same class would both lead to the
// first.
std::string NameOf(const Ref<IItemProvider>& provider) {
    return provider.As<Object>()->GetType().Name();
}

} // namespace

void ItemCheats::Inject(Injector& in) {
    in(_itemManager);
    in(_dispatcher);
}

std::vector<CheatList> ItemCheats::Cheats() {
    const auto providers = _itemManager->Providers();
    std::vector<std::string> names;
    std::ranges::transform(providers, std::back_inserter(names), NameOf);

    // The last provider is shown at first, and the dropdown starts on the same name, names.back().
    // There has to be at least one provider.
    const auto page = Make<Cheats::Container>(CheatsOf(At(providers, std::ssize(providers) - 1)));
    const auto choice = Make<Cheats::Dropdown>(names.back(), names, [this, providers, page](std::string name) {
        page->Update(CheatsOf(*std::ranges::find(providers, name, NameOf)));
        return name;
    });
    return {{"Items", {choice, page}}};
}

CheatItems ItemCheats::CheatsOf(const Ref<IItemProvider>& provider) {
    CheatItems cheats;
    for (const ItemReference& item : provider->GetItems()) {
        // The three checks are independent: an item that is in several of the provider's lists
        // gets a row for each.
        if (std::ranges::count(provider->Consumable(), item) > 0) {
            cheats.insert(cheats.end(), {Make<Cheats::Text>(item.AssetName()), ConsumableStepper(item)});
        }
        if (std::ranges::count(provider->Unlimited(), item) > 0) {
            cheats.insert(cheats.end(), {Make<Cheats::Text>("Unlimited " + item.AssetName()), UnlimitedStepper(item)});
        }
        if (std::ranges::count(provider->Permanent(), item) > 0) {
            cheats.insert(cheats.end(),
                          {Make<Cheats::Text>("Permanent " + item.AssetName()), PermanentRow(provider, item)});
        }
    }
    return {Make<Cheats::GroupV>(std::move(cheats))};
}

std::shared_ptr<CheatItem> ItemCheats::ConsumableStepper(const ItemReference& item) {
    const auto set = [this, item](int amount) {
        // A transaction carries a change, not a total: with 7 held, setting 10 applies +3 and
        // setting 2 applies -5.
        _itemManager->Apply(
            {Consumable(item, WrappingSubtract(amount, _itemManager->GetAmount(item))), TransactionSource::ADMIN});
        // The amount is read back, so the stepper shows what is really held even if the change was
        // not applied.
        return _itemManager->GetAmount(item);
    };
    return Make<Cheats::IncrementInt>(_itemManager->GetAmount(item), set, std::vector{1, 5});
}

std::shared_ptr<CheatItem> ItemCheats::UnlimitedStepper(const ItemReference& item) {
    const auto remaining = [this, item] { return _itemManager->Get<UnlimitedPack>(item)->Period(); };
    const auto set = [this, item, remaining](int seconds) {
        // Again a difference: with 100 seconds left, setting 160 applies a pack of 60. The
        // remaining time is read at the moment of the click, since it may have run down since the
        // row was built.
        _itemManager->Apply({std::make_shared<UnlimitedPack>(item, seconds - remaining()), TransactionSource::ADMIN});
        return Truncate(double(remaining()));
    };
    return Make<Cheats::IncrementInt>(Truncate(double(remaining())), set, std::vector{60, 300});
}

std::shared_ptr<CheatItem> ItemCheats::PermanentRow(const Ref<IItemProvider>& provider, const ItemReference& item) {
    const auto origin = _itemManager->Get<PermanentPack>(item);
    const auto flag = [&](PermanentStatus status) {
        // A checkbox only keeps its value; nothing is written until the button is pressed, so both
        // flags change in one step.
        return Make<Cheats::Checkbox>(EnumName(status), HasFlag(origin->Status(), status), std::identity());
    };
    const auto acquired = flag(PermanentStatus::Acquired);
    const auto obtained = flag(PermanentStatus::Obtained);
    // Copies what it needs, because the button is pressed long after this method has returned.
    const auto write = Make<Cheats::Button>(">", [=, this] {
        // The cast is unchecked and relies on the provider fetching a PermanentRecord for this
        // kind.
        const auto record = std::static_pointer_cast<PermanentRecord>(provider->Fetch(PackKind::Permanent, item));
        const PermanentStatus status = MakeStatus(acquired->GetValue(), obtained->GetValue());
        // Pressing the button without a change sends no events.
        if (status != record->Status()) {
            record->SetStatus(status);
            // Listeners hear of the changed item first and of the completed transaction second.
            _dispatcher->Dispatch(ItemEvent(ItemEvent::CHANGED, origin, record->ToPack()));
            _dispatcher->Dispatch(
                TransactionEvent(TransactionEvent::COMPLETE, {record->ToPack(), TransactionSource::ADMIN}));
        }
    });
    return Make<Cheats::GroupH>(CheatItems{acquired, obtained, write});
}

} // namespace Core::Items
