#pragma once

#include "interfaces/Game.Interface.Bank/IBankItem.h"

namespace Game::Bank {

/// The lower, the better.
enum class BankResult { Success = 0, Failure = 100, Cancel = 500, Unknown = 1000 };
BOOST_DESCRIBE_ENUM(BankResult, Success, Failure, Cancel, Unknown)

struct BankPurchase {
    BankResult Result = BankResult::Failure;
    /// Of what paid for the item; empty unless it was bought.
    std::string Payload;
};

/// Sells one kind of item. Bind it in the project container, or register it with the `IBankManager`.
class IBankProcessor {
public:
    virtual ~IBankProcessor() = default;
    /// For a shop that opens or refreshes. It may ignore `items`, and draw on a source of its own.
    virtual BankItemModels Generate(const BankItems& items) = 0;
    virtual bool CanProcess(const IBankItemModel& model) const = 0;
    /// Is given only models that it can process.
    virtual Task<BankPurchase> Process(std::shared_ptr<IBankItemModel> model, std::string segment,
                                       std::string source) = 0;
};

} // namespace Game::Bank
