/*
 * Keeps the player's history of offers: one record for each produced copy, held in a list that
 * grows at the end. Lookups, numbering and requirements rely on that order, with the newest record
 * last. Code here that changes a list or counter in place calls `SetDirty` itself. `Clean` later
 * thins the list by the retention that each record was created with.
 */
#include "shop/Game.Offers/OfferProfile.h"

#include "foundation/Core.Common/TimeMachine.h"

namespace Game::Offers {

void OfferRecord::Describe(Fields& field) {
    field("Reference", _reference);
    field("Number", _number);
    field("Retention", _retention);
    field("SegmentGUID", _segmentGUID);
    field("Purchases", _purchases);
    field("ProduceTimestamp", _produceTimestamp);
    field("DisplayTimestamp", _displayTimestamp);
    field("DisplayCount", _displayCount);
    field("FulfillTimestamp", _fulfillTimestamp);
    field("Status", _status);
    field("Data", _data).Polymorphic();
}

void OfferRecord::IncreaseDisplayCount() {
    _displayCount = WrappingAdd(_displayCount, 1);
    SetDirty();
}

// Counts how often the product's ID occurs among the purchases. With a limit of 2 and purchases a,
// b, a, product a is bought out and b, if it has the same limit, is not.
bool OfferRecord::IsPurchased(const OfferProduct& product) const {
    if (product.Limit <= 0 || !_purchases) {
        return false;
    }
    return std::ranges::count(*_purchases, product.ID) >= product.Limit;
}

void OfferRecord::SavePurchase(const OfferProduct& product) {
    if (!_purchases) {
        _purchases.emplace();
    }
    // A repeated ID is kept on purpose: `IsPurchased` counts the repeats.
    _purchases->push_back(product.ID);
    SetDirty();
}

void OfferProfile::Describe(Fields& field) {
    field("Preferences", _preferences).Polymorphic();
    field("Offers", _offers);
}

OfferRecordPtr OfferProfile::Create(const OfferReference& reference, OfferRetention retention) {
    const OfferRecordPtr last = Get(reference);
    // Numbering follows the newest record still in the list: after number 3 comes 4. If none of
    // the offer's records is left, it starts again at 1.
    auto record = std::make_shared<OfferRecord>(reference, last ? last->Number() + 1 : 1, retention);
    _offers.push_back(record);
    SetDirty();
    return record;
}

OfferRecordPtr OfferProfile::Get(const OfferReference& reference, const Predicate& predicate) const {
    // Walks backwards because `Create` appends, so the first match is the newest one.
    for (auto it = _offers.rbegin(); it != _offers.rend(); ++it) {
        if (*it && (*it)->Reference() == reference && (!predicate || predicate(**it))) {
            return *it;
        }
    }
    return nullptr;
}

int OfferProfile::Count(const OfferReference& reference, const Predicate& predicate) const {
    return static_cast<int>(std::ranges::count_if(_offers, [&](const OfferRecordPtr& record) {
        return record && record->Reference() == reference && (!predicate || predicate(*record));
    }));
}

void OfferProfile::Erase(const OfferRecordPtr& record) {
    // Compares pointers, not contents, so the caller must pass the very record that it got from
    // this profile.
    if (std::erase(_offers, record) > 0) {
        SetDirty();
    }
}

void OfferProfile::Clean() {
    struct Keep {
        OfferRetention flag;
        std::int64_t seconds;
    };
    static constexpr std::array PERIODS{
        Keep{OfferRetention::KeepD7, 7 * TimeMachine::DAY_IN_S},
        Keep{OfferRetention::KeepD14, 14 * TimeMachine::DAY_IN_S},
        Keep{OfferRetention::KeepD30, 30 * TimeMachine::DAY_IN_S},
        Keep{OfferRetention::KeepD180, 180 * TimeMachine::DAY_IN_S},
    };
    const std::int64_t now = TimeMachine::NowUnixSeconds();
    // Highest number per offer, gathered before anything is erased, so that the outcome does not
    // depend on which records go first. Every record that is not null gets an entry here, which is
    // why the later `at` finds its key.
    OrderedMap<std::string, int> newest;
    for (const OfferRecordPtr& record : _offers) {
        if (record) {
            int& number = newest[record->Reference().Guid()];
            number = std::max(number, record->Number());
        }
    }
    const auto isKept = [&](const OfferRecordPtr& record) {
        if (!record) {
            return false;
        }
        // The age runs from the latest of the three stamps, so showing an offer again prolongs its
        // stay.
        const std::int64_t last =
            std::max({record->ProduceTimestamp(), record->DisplayTimestamp(), record->FulfillTimestamp()});
        const OfferRetention retention = record->Retention();
        for (const Keep& keep : PERIODS) {
            // The flags combine, and one period that still runs is enough. With `KeepD7` and a
            // last stamp 6 days old the record stays; at exactly 7 days this check no longer keeps
            // it.
            if (HasFlag(retention, keep.flag) && last + keep.seconds > now) {
                return true;
            }
        }
        // `KeepLast` has no time limit, but holds only for the offer's highest number. Once a
        // newer record exists, this flag stops protecting the older one.
        return HasFlag(retention, OfferRetention::KeepLast) &&
               record->Number() == newest.at(record->Reference().Guid());
    };
    if (std::erase_if(_offers, [&](const OfferRecordPtr& record) { return !isKept(record); }) > 0) {
        SetDirty();
    }
}

} // namespace Game::Offers
