/*
 * Turns the store's currency-priced items into models for the shop and handles the sale of those
 * models alone. `Generate` wraps each such item in a model type private to this file, and
 * `CanProcess` later recognizes its own models by that type. When the player cannot pay, an event
 * asks for the shop and carries the reference of the missing currency's pack.
 */
#include "liveops/Game.Bank.Balancy/BalancyBankProcessor.h"

#include "interfaces/Game.Interface.Bank/BankEvent.h"
#include "shop/Game.Bank/BankItemModel.h"

namespace Game::Bank {

namespace {

class BalancyBankItemModel final : public BankItemModelReward {
public:
    using BankItemModelReward::BankItemModelReward;
};

} // namespace

BalancyBankItem::BalancyBankItem(const BalancyInGameItemViewPair& look, BankSale sale, Items::PackPtr price,
                                 std::shared_ptr<Rewards::Reward> reward)
    : Price(std::move(price)), Reward(std::move(reward)) {
    _type = BankItemType::PackAdditional;
    _id = look.BalancyID;
    _icon = look.Icon;
    _view = look.View;
    _sale = sale;
}

void BalancyBankProcessor::Inject(Injector& in) {
    BankProcessorReward::Inject(in);
    in(_dispatcher);
}

BankItemModels BalancyBankProcessor::Generate(const BankItems& items) {
    BankItemModels models;
    for (const auto& item : items) {
        // The list may hold items of other kinds; the cast gives null for them, and they are
        // passed over.
        if (const auto own = std::dynamic_pointer_cast<BalancyBankItem>(item)) {
            models.push_back(std::make_shared<BalancyBankItemModel>(own));
        }
    }
    return models;
}

bool BalancyBankProcessor::CanProcess(const IBankItemModel& model) const {
    return dynamic_cast<const BalancyBankItemModel*>(&model) != nullptr;
}

void BalancyBankProcessor::OnCannotPay(const Items::Pack& price) {
    _dispatcher->Dispatch(BankEvent(BankEvent::SHOW, "bank.not_enough_hard", BankReason::None, {}, price.Reference()));
}

} // namespace Game::Bank
