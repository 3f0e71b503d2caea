/*
 * Transactions of packs are applied to the item manager and judged by the amounts held, the events
 * sent, the analytics log and the state after a restart. A transaction counts as a whole: its
 * packs are summed for each item, and one that does not fit refuses them all. The last tests cover
 * the text of amounts, which depends on format flags and language.
 */
#include "economy/Core.Items/PackExtensions.h"
#include "interfaces/Core.Interface.Analytics/IAnalytics.h"
#include "tests/economy/EconomyScreenTest.h"

namespace Core::Items {
namespace {

// Both events raise one count, so an accepted transaction with one change adds 2 and a refused one
// has to add nothing.
struct ChangeCounter final : Object {
    void Subscribe(Handlers& on) override {
        on(ItemEvent::CHANGED, &ChangeCounter::Hear);
        on(TransactionEvent::COMPLETE, &ChangeCounter::Hear);
    }
    void Hear() { ++Heard; }

    int Heard = 0;
};

class ItemManagerTest : public EconomyScreenTest {
protected:
    bool Apply(Packs packs) { return Get<ItemManager>().Apply(Transaction(std::move(packs), "test")); }

    template <class TPack>
    std::shared_ptr<const TPack> Holding(std::string_view name) {
        return Get<ItemManager>().Get<TPack>(ItemNamed(name));
    }
};

TEST_F(ItemManagerTest, ATransactionIsAllOrNothingAndLasts) {
    SetHeld("Coin", 100);
    SetHeld("Gem", 5);

    EXPECT_FALSE(Apply({Some("Coin", 50), Some("Gem", -6)}));
    // Either spend alone would fit into the 100 coins, but together they ask for 120.
    EXPECT_FALSE(Apply({Some("Coin", -60), Some("Coin", -60)})) << "two spends of one item count together";
    EXPECT_EQ(Held("Coin"), 100);
    EXPECT_EQ(Held("Gem"), 5);

    // An empty pack in the list is skipped and does not spoil the transaction.
    EXPECT_TRUE(Apply({Some("Coin", 50), nullptr, Some("Gem", -5)}));
    Reboot();
    EXPECT_EQ(Held("Coin"), 150);
    EXPECT_EQ(Held("Gem"), 0) << "the first items are granted only once";
}

TEST_F(ItemManagerTest, AnAmountThatDoesNotFitIsRefusedWithoutAnEvent) {
    constexpr int most = std::numeric_limits<int>::max();
    SetHeld("Hammer", 10);
    const auto listener = CurrentContainer().Create<ChangeCounter>();

    // Each case leaves the range from 0 to the largest int: 10 + (most - 5) is 5 too many, -most -
    // 1 has no positive counterpart, and the pairs and the doubled pack overflow in their own sum
    // before the held amount is added. In the last one the coin would fit, but 10 - 11 would not.
    const Packs cases[] = {
        {Some("Hammer", most - 5)},
        {Some("Hammer", -most - 1)},
        {Some("Hammer", most), Some("Hammer", most)},
        {Some("Hammer", -most), Some("Hammer", -most)},
        {Multiply(Some("Hammer", -most), 2)},
        {Some("Coin", 1), Some("Hammer", -11)},
    };
    for (const Packs& packs : cases) {
        EXPECT_FALSE(Apply(packs)) << packs.back()->ToString() << " of " << packs.size();
        EXPECT_EQ(Held("Hammer"), 10);
    }
    EXPECT_EQ(listener->Heard, 0);

    // Exactly the largest int is still allowed: 10 + (most - 10).
    EXPECT_TRUE(Apply({Some("Hammer", most - 10)}));
    EXPECT_EQ(listener->Heard, 2);
}

TEST_F(ItemManagerTest, UnlimitedPeriodsAddUpAndRunOutWhileTheGameIsClosed) {
    const auto hour = std::make_shared<UnlimitedPack>(ItemNamed("Hammer"), 3600);
    Give(hour);
    Give(hour);
    Quit();
    GetClock().Advance(3600);
    Boot();
    // Two hours were given and one passed while the game was closed. The tolerance covers the time
    // that quitting and booting take.
    EXPECT_NEAR(Holding<UnlimitedPack>("Hammer")->Period(), 3600, 30);

    Jump(3600);
    // A period that has run out reads 0 and does not go below.
    EXPECT_EQ(Holding<UnlimitedPack>("Hammer")->Period(), 0);
}

TEST_F(ItemManagerTest, ALastingRightIsNeverLost) {
    const auto right = std::make_shared<PermanentPack>(ItemNamed("NoAdverts"), MakeStatus(true, true));
    EXPECT_FALSE(Get<ItemManager>().Has(right));
    Give(right);
    // A later pack with a lesser status must not replace the one held, neither now nor after the
    // restart.
    Apply({std::make_shared<PermanentPack>(ItemNamed("NoAdverts"), MakeStatus(false, true))});
    Reboot();
    EXPECT_TRUE(Get<ItemManager>().Has(right));
}

TEST_F(ItemManagerTest, AnalyticsHearsOfEachPackWithItsBalanceAfterwards) {
    SetHeld("Coin", 100);
    SetHeld("Gem", 5);
    Get<Analytics::IAnalytics>().SetVerbose(true);

    // The spend is reported as a positive 2 with the balance 5 - 2 = 3, and the transient pack is
    // not reported at all.
    Transaction trade(Packs{Some("Coin", 50), Some("Gem", -2), std::make_shared<TransientPack>(ItemNamed("Coin"), 77)},
                      "trade");
    Get<ItemManager>().Apply(trade.AddAnalyticsParameter("param_str_b", "renamed"));
    EXPECT_TRUE(Logged().Has("event_name:item_got param_a:50 param_b:150 param_str_b:renamed param_str_c:trade"));
    // The blank at the end pins the balance to 3; without it, 30 would match as well.
    EXPECT_TRUE(Logged().Has("event_name:item_spend param_a:2 param_b:3 "));
    EXPECT_FALSE(Logged().Has("param_a:77"));
}

TEST_F(ItemManagerTest, AmountsAreGroupedOrShortened) {
    using enum Format;
    // Shortened amounts are cut off, not rounded: 999 999 stays 999.9k instead of becoming 1000k,
    // and 1099 loses its .0. The smallest int has no positive int of the same size, so its sign
    // cannot simply be flipped.
    const struct {
        int amount;
        Format format;
        const char* text;
    } cases[] = {
        {1234567, DigitGrouping, "1 234 567"},
        {1234567, PrefixPlus, "+1 234 567"},
        {1099, ShortLiteral, "1k"},
        {999'999, ShortLiteral, "999.9k"},
        {-1234, ShortLiteral, "-1.2k"},
        {INT32_MIN, ShortLiteral, "-2147.4M"},
        {1, PrefixPlus | ExcludeOne, ""},
    };
    for (const auto& [amount, format, text] : cases) {
        EXPECT_EQ(FormatExtensions::Format(Some("Coin", amount), format), text);
    }
}

// Each language shortens with its own units and decimal mark, and writes out in full what is below its smallest unit,
// its groups of digits held together by narrow no-break spaces.
TEST_F(ItemManagerTest, AShortAmountIsWrittenAsTheLanguageWritesIt) {
    using enum Localization::Locale;
    // German starts to shorten at a million, so 15 000 is written out. The Japanese unit is 10
    // 000, which turns 15 000 into 1.5, and the Hindi one is 100 000, which turns 250 000 into
    // 2.5. The sign stays in front in both forms.
    const struct {
        Localization::Locale locale;
        int amount;
        const char* text;
    } cases[] = {
        {EN, 1500, "1.5k"},
        {EN, 15000, "15k"},
        {DE, 1500, "1 500"},
        {DE, 15000, "15 000"},
        {DE, 2'500'000, "2,5\u00A0Mio."},
        {FR, 1500, "1,5\u00A0k"},
        {JA, 1500, "1 500"},
        {JA, 15000, "1.5万"},
        {JA, 1'200'000, "120万"},
        {JA, -15000, "-1.5万"},
        {HI, 250'000, "2.5\u00A0लाख"},
        {AR, 999, "999"},
        {AR, -150'000, "-150 000"},
    };
    for (const auto& [locale, amount, text] : cases) {
        EXPECT_EQ(FormatExtensions::Format(Some("Coin", amount), Format::ShortLiteral, locale), text)
            << EnumName(locale) << " " << amount;
    }
}

} // namespace
} // namespace Core::Items
