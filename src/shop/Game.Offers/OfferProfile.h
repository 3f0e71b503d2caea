#pragma once

#include "economy/Core.Rewards/RewardModel.h"
#include "shop/Game.Offers/OfferConfig.h"

namespace Game::Offers {

/// One produced offer, kept past its end. Time stamps are Unix seconds with the admin time-lapse.
class OfferRecord final : public ProfileRecord {
    ENGINE_TYPE(OfferRecord, ProfileRecord)

    OfferRecord() = default;
    OfferRecord(OfferReference reference, int number, OfferRetention retention)
        : _reference(std::move(reference)), _number(number), _retention(retention) {}

    void Describe(Fields& field) override;

    const OfferReference& Reference() const { return _reference; }
    /// Counts the records of one offer from 1.
    int Number() const { return _number; }
    OfferRetention Retention() const { return _retention; }

    /// Empty until the offer first initialises.
    std::string SegmentGUID() const { return _segmentGUID.value_or(""); }
    void SetSegmentGUID(std::string guid) { Set(_segmentGUID, std::move(guid)); }
    /// One product id per purchase, in order.
    std::vector<std::string> Purchases() const { return _purchases.value_or(std::vector<std::string>()); }
    /// 0 while it was never produced.
    std::int64_t ProduceTimestamp() const { return _produceTimestamp; }
    void SetProduceTimestamp(std::int64_t timestamp) { Set(_produceTimestamp, timestamp); }
    /// When its window last finished showing or hiding.
    std::int64_t DisplayTimestamp() const { return _displayTimestamp; }
    void SetDisplayTimestamp(std::int64_t timestamp) { Set(_displayTimestamp, timestamp); }
    int DisplayCount() const { return _displayCount; }
    void IncreaseDisplayCount();
    std::int64_t FulfillTimestamp() const { return _fulfillTimestamp; }
    void SetFulfillTimestamp(std::int64_t timestamp) { Set(_fulfillTimestamp, timestamp); }
    OfferStatus Status() const { return _status; }
    void SetStatus(OfferStatus status) { Set(_status, status); }
    /// The engine never sets it.
    const std::shared_ptr<OfferData>& Data() const { return _data; }
    void SetData(std::shared_ptr<OfferData> data) { Set(_data, std::move(data)); }

    bool IsFulfill() const { return IsFulfilled(_status); }
    /// Whether the product is bought out; never for one without a limit.
    bool IsPurchased(const OfferProduct& product) const;
    void SavePurchase(const OfferProduct& product);

private:
    OfferReference _reference;
    int _number = 0;
    OfferRetention _retention = OfferRetention::None;
    std::optional<std::string> _segmentGUID;
    std::optional<std::vector<std::string>> _purchases;
    std::int64_t _produceTimestamp = 0;
    std::int64_t _displayTimestamp = 0;
    int _displayCount = 0;
    std::int64_t _fulfillTimestamp = 0;
    OfferStatus _status = OfferStatus::Unknown;
    std::shared_ptr<OfferData> _data;
};

using OfferRecordPtr = std::shared_ptr<OfferRecord>;

/// The player's offer records, oldest first, and offer preferences.
class OfferProfile final : public ProfileRecord {
    ENGINE_TYPE(OfferProfile, ProfileRecord)

    using Predicate = std::function<bool(const OfferRecord&)>;

    void Describe(Fields& field) override;

    const std::vector<OfferRecordPtr>& Offers() const { return _offers; }
    /// A new record, numbered on from the newest record of that offer.
    OfferRecordPtr Create(const OfferReference& reference, OfferRetention retention);
    /// The newest record of that offer that the predicate accepts; null for none.
    OfferRecordPtr Get(const OfferReference& reference, const Predicate& predicate = {}) const;
    int Count(const OfferReference& reference, const Predicate& predicate = {}) const;
    void Erase(const OfferRecordPtr& record);

    /// The preference of that class, which is created on first use.
    template <std::derived_from<OfferPreferences> T>
    std::shared_ptr<T> Get() {
        for (const auto& preference : _preferences) {
            if (auto match = std::dynamic_pointer_cast<T>(preference)) {
                return match;
            }
        }
        auto created = std::make_shared<T>();
        _preferences.push_back(created);
        SetDirty();
        return created;
    }

    /// Erases the records that their retention no longer keeps.
    void Clean();

private:
    std::vector<std::shared_ptr<OfferPreferences>> _preferences;
    std::vector<OfferRecordPtr> _offers;
};

/// The outcome of one attempt to buy a product of an offer.
struct OfferPurchase {
    static constexpr std::string_view INVENTORY = "inventory";
    static constexpr std::string_view SUCCESS = "success";
    static constexpr std::string_view FAILURE = "failure";
    static constexpr std::string_view CANCEL = "cancel";

    bool IsSuccess() const { return Result == SUCCESS; }

    OfferProductPtr Product;
    std::string Payload;
    /// What started it: a window's source, or "inventory".
    std::string Source;
    std::string Result;
    /// What to grant; there on the success of a purchase that the offer made.
    std::optional<Rewards::RewardModel> Reward;
};

} // namespace Game::Offers
