/*
 * Finds a shop's configuration, picks the segment for the player and opens a window on that
 * segment's items. The Show overloads differ in how they look up the configuration and meet in
 * Open. The items are fixed at opening, while their models come from the processors whenever the
 * window asks for them. A purchase goes back to the processor that recognises the model, and its
 * result is handed to the window if one is still held.
 */
#include "shop/Game.Bank/BankManager.h"

#include "interfaces/Game.Interface.Bank/BankEvent.h"

namespace Game::Bank {

void BankManager::Inject(Injector& in) {
    in(_windowManager);
    in(_repository);
    in(_checker);
    in(_inventory);
    in.All(_processors);
    in.All(_providers);
}

void BankManager::Subscribe(Handlers& on) {
    on(BankEvent::REFRESH, &BankManager::OnRefresh);
}

BankManager::Lifecycle BankManager::Show(std::string source, BankReason reason, std::optional<BankOption> options,
                                         const Items::ItemReference& scrollTo) {
    return Show(BankConfig::DEFAULT, std::move(source), reason, options, scrollTo);
}

BankManager::Lifecycle BankManager::Show(const std::string& bankID, std::string source, BankReason,
                                         std::optional<BankOption> options, const Items::ItemReference& scrollTo) {
    if (const auto config = _repository->Get(bankID)) {
        return Open(*config, std::move(source), options, scrollTo);
    }
    Log::Error("[Bank] Can't open bank with ID: {} - doesn't exist!", bankID);
    return nullptr;
}

BankManager::Lifecycle BankManager::Show(const Items::ItemReference& reference, std::string source, BankReason,
                                         std::optional<BankOption> options) {
    if (const auto config = _repository->Get(reference.Guid())) {
        return Open(*config, std::move(source), options, {});
    }
    Log::Error("[Bank] Can't open bank with reference: {} - doesn't exist!", reference.AssetName());
    return nullptr;
}

Task<BankResult> BankManager::Purchase(std::shared_ptr<IBankModel> bank, std::shared_ptr<IBankItemModel> item) {
    // The first match wins, so the order of the processors matters when two could sell the same
    // model. With no match the purchase keeps its default value, and that result is returned.
    const auto seller = std::ranges::find_if(
        _processors, [&](const auto& processor) { return processor && processor->CanProcess(*item); });
    BankPurchase purchase;
    if (seller != _processors.end()) {
        purchase = co_await (*seller)->Process(item, bank->Segment(), ID());
    }
    // Checked only after the wait, since the window may have begun to hide while the purchase ran.
    // AutoClose applies whatever the result was.
    if (_window) {
        _window->SetResult(purchase.Result);
        if (HasOption(_window->Option(), BankOption::AutoClose)) {
            Hide();
        }
    }
    co_return purchase.Result;
}

BankManager::Lifecycle BankManager::Open(const BankConfig& config, std::string source,
                                         std::optional<BankOption> options, const Items::ItemReference& scrollTo) {
    // A second request gets the window that is already held, even if it asked for another shop.
    if (_window) {
        return _window;
    }
    // This must come before the choice of segment, which relies on there being at least one.
    if (const std::string_view obstacle = Obstacle(config); !obstacle.empty()) {
        Log::Error("[Bank] Can't open bank {} - {}!", config.ID, obstacle);
        return nullptr;
    }
    // The search stops short of the last segment and yields it when nothing earlier matches. With
    // segments A, B and C, only A and B are checked; if both fail, C is used without a check.
    const BankSegment& segment =
        *std::find_if(config.Segments.begin(), config.Segments.end() - 1,
                      [&](const BankSegment& each) { return _checker->Check(each.Requirements); });
    const auto window = std::make_shared<BankWindowModel>(config.ID, config.NameOf(segment), std::move(source),
                                                          options.value_or(config.Options), scrollTo);
    // The item list is captured by value, so the window keeps the segment it was opened with even
    // if the player's requirements change later.
    window->Initialize([manager = Ref(this), items = ItemsOf(config, segment)] { return manager->Generate(items); });
    // Observation is started ahead of the request to show, so that the wait for hiding does not
    // begin after the window has already gone.
    Observe(window).Forget();
    return _windowManager->Show(window);
}

std::string_view BankManager::Obstacle(const BankConfig& config) const {
    if (!config.Active) {
        return "disabled";
    }
    if (!_checker->Check(config.Requirements)) {
        return "requirements";
    }
    return config.Segments.empty() ? "no segment" : "";
}

BankItems BankManager::ItemsOf(const BankConfig& config, const BankSegment& segment) const {
    // Works on a copy, so the providers' items do not pile up in the configuration.
    BankItems items = config.Items;
    for (const Ref<IBankItemsProvider>& provider : _providers) {
        std::ranges::copy(provider->GetItems(), std::back_inserter(items));
    }
    // Providers' items must be listed in the segment too. The segment only filters: the order
    // stays that of the configuration, followed by the providers. The null test comes first
    // because the id is read from the item.
    std::erase_if(items, [&](const auto& item) { return !item || std::ranges::count(segment.Items, item->ID()) == 0; });
    return items;
}

BankItemModels BankManager::Generate(const BankItems& items) const {
    BankItemModels models;
    // Iterates over a copy, so a processor may register or unregister during Generate without
    // breaking the loop. The models end up grouped by processor.
    for (const Ref<IBankProcessor>& processor : std::vector(_processors)) {
        if (processor) {
            std::ranges::move(processor->Generate(items), std::back_inserter(models));
        }
    }
    return models;
}

Task<> BankManager::Observe(std::shared_ptr<BankWindowModel> window) {
    _window = window;
    // Runs however the coroutine ends, also by an exception, so a window that is gone does not
    // block the next Open.
    const Finally closed([&] { _window = nullptr; });
    co_await window->HideInitiation();
}

void BankManager::OnRefresh() {
    if (_window) {
        _window->Refresh();
    }
}

} // namespace Game::Bank
