/*
 * Checks how the offer profile numbers, finds and cleans up its records, and how a record counts
 * purchases against a limit. The tests build profiles and records by hand and act on them
 * directly, without producing or buying an offer. Time matters only to the clean-up, which weighs
 * a record's timestamps against its retention flags.
 */
#include "foundation/Core.Common/TimeMachine.h"
#include "tests/shop/Game.Offers/OfferTest.h"

namespace {

using namespace Core;
using namespace Game::Offers;

class OfferProfileTest : public Kit::OfferTest {
protected:
    void SetUp() override { Boot(); }

    static OfferProductPack Pack(std::string id, int limit) { return OfferProductPack(std::move(id), limit); }
};

// An empty preferences type, there only to give the lookup by type something to ask for.
class Remembered final : public OfferPreferences {
    ENGINE_TYPE(Remembered, OfferPreferences)
};

TEST_F(OfferProfileTest, RecordsAreNumberedOnFromTheNewestOfTheirOffer) {
    OfferProfile profile;
    const OfferReference trial = ReferenceOf("trial");
    const OfferReference other = ReferenceOf("other");
    EXPECT_EQ(profile.Create(trial, OfferRetention::KeepD30)->Number(), 1);
    EXPECT_EQ(profile.Create(other, OfferRetention::KeepD30)->Number(), 1);
    const OfferRecordPtr second = profile.Create(trial, OfferRetention::KeepD30);
    EXPECT_EQ(second->Number(), 2);
    second->SetStatus(OfferStatus::Success);
    EXPECT_EQ(profile.Get(trial)->Number(), 2);
    // The filter skips record 2, which has just been finished, so the search falls back to the
    // older record that is still open.
    EXPECT_EQ(profile.Get(trial, [](const OfferRecord& record) { return !record.IsFulfill(); })->Number(), 1);
    EXPECT_EQ(profile.Count(trial), 2);
    EXPECT_EQ(profile.Get(ReferenceOf("never")), nullptr);

    // The next number is one above the newest record left. With 2 erased the newest is 1, so 2 is
    // given out again.
    profile.Erase(second);
    EXPECT_EQ(profile.Create(trial, OfferRetention::KeepD30)->Number(), 2);
    EXPECT_EQ(profile.Get<Remembered>(), profile.Get<Remembered>());
}

TEST_F(OfferProfileTest, APurchaseLimitCountsTheProductsID) {
    OfferRecord record(ReferenceOf("trial"), 1, OfferRetention::KeepD30);
    const OfferProductPack twice = Pack("gold", 2);
    const OfferProductPack sameID = Pack("gold", 1);
    const OfferProductPack unlimited = Pack("free", 0);
    EXPECT_FALSE(record.IsPurchased(twice));
    record.SavePurchase(twice);
    EXPECT_FALSE(record.IsPurchased(twice));
    // Purchases are counted by ID, and each product compares that count with its own limit: one
    // "gold" is below 2 but has reached 1.
    EXPECT_TRUE(record.IsPurchased(sameID));
    record.SavePurchase(twice);
    EXPECT_TRUE(record.IsPurchased(twice));
    for (int i = 0; i < 3; ++i) {
        record.SavePurchase(unlimited);
    }
    EXPECT_FALSE(record.IsPurchased(unlimited));
    // Repeated purchases stay in the list as separate entries: two of "gold" and three of "free".
    EXPECT_EQ(record.Purchases().size(), 5u);
}

TEST_F(OfferProfileTest, TheCleanUpKeepsWhatAnyFlagKeeps) {
    constexpr std::int64_t Day = TimeMachine::DAY_IN_S;
    struct Case {
        OfferRetention retention;
        std::int64_t age;
        bool newest;
        bool kept;
    };
    const OfferRetention d7AndD30 = OfferRetention::KeepD7 | OfferRetention::KeepD30;
    // Eight days outlive KeepD7, but adding KeepD30 saves the same record, since one satisfied
    // flag is enough. KeepLast ignores age, yet protects only the newest record of the offer.
    const std::vector<Case> cases{
        {OfferRetention::KeepD7, 8 * Day, true, false},
        {d7AndD30, 8 * Day, true, true},
        {OfferRetention::KeepD14, 13 * Day, true, true},
        {OfferRetention::KeepD180, 181 * Day, true, false},
        {OfferRetention::KeepLast, 900 * Day, true, true},
        {OfferRetention::KeepLast, 1 * Day, false, false},
        {OfferRetention::None, 0, true, false},
        {OfferRetention::KeepD30, -1, true, false},
    };
    const std::int64_t now = TimeMachine::NowUnixSeconds();
    for (const Case& one : cases) {
        OfferProfile profile;
        const OfferRecordPtr record = profile.Create(ReferenceOf("trial"), one.retention);
        // -1 stands for a record that was never produced, shown or finished.
        if (one.age >= 0) {
            record->SetProduceTimestamp(now - one.age - 10);
            record->SetDisplayTimestamp(now - one.age);
        }
        // A younger record of the same offer takes over as the newest, so KeepLast no longer
        // covers the one under test.
        if (!one.newest) {
            profile.Create(ReferenceOf("trial"), OfferRetention::KeepD7)->SetProduceTimestamp(now);
        }
        profile.Clean();
        // The record under test was created first and so has number 1; asking for it by number
        // keeps the younger one from being mistaken for it.
        EXPECT_EQ(profile.Get(ReferenceOf("trial"), [&](const OfferRecord& kept) { return kept.Number() == 1; }) !=
                      nullptr,
                  one.kept)
            << EnumName(one.retention) << " " << one.age;
    }
}

} // namespace
