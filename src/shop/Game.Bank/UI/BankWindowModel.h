#pragma once

#include "interfaces/Game.Interface.Bank/IBankManager.h"
#include "ui/Core.UI/Windows/WindowModel.h"

namespace Game::Bank {

/// An open shop. It holds the mutex of the items that it lists.
class BankWindowModel final : public UI::WindowModel, public IBankModel {
public:
    using Generator = std::function<BankItemModels()>;

    BankWindowModel(std::string id, std::string segment, std::string source, BankOption option,
                    Items::ItemReference scrollTo);

    /// `generator` runs now, and at every refresh.
    void Initialize(Generator generator);
    void Refresh();

    const std::string& ID() const override { return _id; }
    const std::string& Segment() const override { return _segment; }
    const std::string& Source() const override { return _source; }
    const BankItemModels& GetItems() const override { return _items; }
    BankOption Option() const { return _option; }
    /// The best of its purchases.
    BankResult Result() const { return _result; }
    void SetResult(BankResult result) { _result = std::min(_result, result); }

    /// May be empty.
    const Items::ItemReference ScrollTo;
    Signal<> OnRefresh;

private:
    void OnDispose() override;
    void Generate();
    void MutexItems(bool held);

    std::string _id;
    std::string _segment;
    std::string _source;
    BankOption _option;
    Generator _generator;
    BankItemModels _items;
    BankResult _result = BankResult::Unknown;
};

} // namespace Game::Bank
