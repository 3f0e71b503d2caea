/*
 * Keeps the list of items of an open shop, made by a generator that `Initialize` must supply
 * before any `Refresh`. Items that support a mutex have it set while they are listed and released
 * on refresh or disposal.
 */
#include "shop/Game.Bank/UI/BankWindowModel.h"

namespace Game::Bank {

BankWindowModel::BankWindowModel(std::string id, std::string segment, std::string source, BankOption option,
                                 Items::ItemReference scrollTo)
    : WindowModel("templates/shop/BankWindow"),
      ScrollTo(std::move(scrollTo)),
      _id(std::move(id)),
      _segment(std::move(segment)),
      _source(std::move(source)),
      _option(option) {}

void BankWindowModel::Initialize(Generator generator) {
    _generator = std::move(generator);
    Generate();
}

void BankWindowModel::Refresh() {
    // Must come before `Generate`, which replaces `_items`; afterwards the old items could no
    // longer be reached to release them.
    MutexItems(false);
    Generate();
    OnRefresh.Emit();
}

void BankWindowModel::OnDispose() {
    OnRefresh.Clear();
    MutexItems(false);
    _items.clear();
}

void BankWindowModel::Generate() {
    _items = _generator();
    MutexItems(true);
}

void BankWindowModel::MutexItems(bool held) {
    for (const auto& item : _items) {
        // Items without a mutex, and null entries, give null here and are passed over.
        if (auto* mutex = dynamic_cast<IBankItemMutexModel*>(item.get())) {
            Guarded([&] { mutex->SetMutex(held); });
        }
    }
}

} // namespace Game::Bank
