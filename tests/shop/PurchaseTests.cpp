#include "economy/Core.Rewards/RewardProfile.h"
#include "engine/platform/BuildPaths.h"
#include "engine/text/Label.h"
#include "foundation/Core.Common/Device.h"
#include "foundation/Core.Common/Persistence.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "foundation/Core.Json/Json.h"
#include "interfaces/Core.Interface.Profile/StorageProfile.h"
#include "shop/Core.Purchasing/PaymentMatch.h"
#include "shop/Core.Purchasing/PurchaseManager.h"
#include "standins/Common/StandInStore.h"
#include "tests/kit/FailingDisk.h"
#include "tests/kit/game/LevelPlayer.h"
#include "tests/shop/ShopTest.h"

#include <boost/json.hpp>
#include <sqlite3.h>

#include <fstream>
#include <set>
#include <sstream>

namespace {

using namespace Core;
using namespace Core::Purchasing;

/// Frames that each interrupted flow takes.
constexpr int ShopFrames = 87;
constexpr int LateFrames = 141;

class PurchaseTest : public Kit::ShopTest {
public:
    /// With nobody to grant the reward.
    Task<PurchaseResult> Buy(const std::string& productID = SmallGems) {
        WaitUntil([&] { return Get<PurchaseManager>().GetProduct(productID); });
        return Get<PurchaseManager>().Purchase("bank", *Get<IProductConfig>().GetProduct(productID), {});
    }

    /// In place of the data folder, one that the first release left, with a purchase; gives its profile.
    boost::json::object LayOutTheFirstReleasesSave() {
        Kill();
        std::filesystem::remove_all(DataFolder());
        std::filesystem::copy(Path(BuildPaths::Tests) / "game" / "saves" / "six-levels", DataFolder(),
                              std::filesystem::copy_options::recursive);
        std::ifstream in(DataFolder() / "game" / "Profile.json", std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        return boost::json::parse(text.substr(text.find('{'))).as_object();
    }
    void WriteProfile(const boost::json::object& profile) {
        std::ofstream(DataFolder() / "game" / "Profile.json", std::ios::binary | std::ios::trunc)
            << boost::json::serialize(profile);
    }

    /// Runs a statement on the stand-in store's file, while the game is not running.
    void StoreSql(const std::string& statement) {
        sqlite3* store = nullptr;
        ASSERT_EQ(sqlite3_open((DataFolder() / "stand-ins" / "store.sqlite").c_str(), &store), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(store, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << statement;
        sqlite3_close(store);
    }

    /// A delivery that nobody waited for is still shown as the purchase that it is.
    void ExpectThanks() {
        WaitFor("RewardScreen");
        EXPECT_EQ(Find<Label>("RewardScreen/Title").Text(), "Thank you!");
        EXPECT_EQ(Find<Label>("RewardScreen/Notice").Text(), "Here is your purchase");
    }
};

TEST_F(PurchaseTest, OnlyACancellationForgetsThePurchase) {
    Boot();
    ExpectError("[Purchase] Failure");
    for (const auto reason : {StoreFailureReason::UserCancelled, StoreFailureReason::PaymentDeclined}) {
        Store().Refusal = reason;
        const PurchaseResult result = Await(Buy());
        EXPECT_EQ(result.Status, PurchaseStatus::Failure);
        EXPECT_EQ(result.Reason, reason);
        EXPECT_EQ(Get<InventoryManager>().GetPurchase(SmallGems) == nullptr,
                  reason == StoreFailureReason::UserCancelled);
        RunFor(1);
    }
    EXPECT_EQ(Payments(), 0);
}

/// There, a payment that waits for the bank's own confirmation is first reported as a failure of no known reason.
TEST_F(PurchaseTest, OnIosAFailureOfNoKnownReasonWaitsForASuccess) {
    PlatformName = std::string(Device::IOS);
    ExpectError("[Purchase] Failure: " + SmallGems + " with reason: Unknown");
    Boot();
    for (const bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds);
        const int failures = Logged().Count("[Purchase] Failure");
        Store().Refusal = StoreFailureReason::Unknown;
        const Task<PurchaseResult> purchase = Buy();
        RunFor(1);
        // A newer one of the kind takes the place of the first.
        Get<PurchaseManager>().OnPurchaseFailed(SmallGems, StoreFailureReason::Unknown, "Again.");
        RunFor(20);
        EXPECT_FALSE(purchase.IsDone());
        if (succeeds) {
            Store().Charge(SmallGems);
            EXPECT_EQ(Await(purchase).Status, PurchaseStatus::Success);
            RunFor(31);
            EXPECT_EQ(Logged().Count("[Purchase] Failure"), failures);
        } else {
            const PurchaseResult result = Await(purchase, 11);
            EXPECT_EQ(result.Status, PurchaseStatus::Failure);
            EXPECT_EQ(result.Reason, StoreFailureReason::Unknown);
            EXPECT_EQ(Logged().Count("[Purchase] Failure"), failures + 1);
        }
    }
}

/// Makes the store's database refuse, or take again, what it records of the deliveries still owed, as a disk that fills
/// up between two writes would.
void RefuseDeliveriesOwed(bool refuses) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((StandIns::StandInStore::Folder() / "store.sqlite").c_str(), &database), SQLITE_OK);
    const char* sql = refuses ? "CREATE TRIGGER full BEFORE INSERT ON entries WHEN NEW.section = 'pending-payments' "
                                "BEGIN SELECT RAISE(FAIL, 'database or disk is full'); END"
                              : "DROP TRIGGER full";
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

TEST_F(PurchaseTest, APaymentThatTheStoreCannotRecordWholeIsNotTaken) {
    ExpectError("[Purchase] Failure: " + SmallGems + " with reason: PurchasingUnavailable");
    Boot();
    OpenShop("GemWidget/Add");
    Tap("Gems/Buy");
    WaitFor("TestSheet/Pay");
    RefuseDeliveriesOwed(true);
    Tap("TestSheet/Pay");
    WaitUntil([&] { return Logged().Has("[Purchase] Failure"); });
    EXPECT_EQ(Store().ChargedCount(), 0);
    EXPECT_EQ(Store().PendingCount(), 0);

    // With room on the disk again, nothing is owed, and the next payment is delivered once.
    RefuseDeliveriesOwed(false);
    Reboot();
    RunFor(2);
    EXPECT_EQ(Payments(), 0);
    OpenShop("GemWidget/Add");
    Tap("Gems/Buy");
    Tap("TestSheet/Pay");
    Collect();
    PlayOnFromDisk();
    EXPECT_EQ(Store().ChargedCount(), 1);
    EXPECT_EQ(Payments(), 1);
    EXPECT_EQ(Amount("Gem"), 180);
}

TEST_F(PurchaseTest, APaymentAfterThePlayerGaveUpIsStillGranted) {
    Boot();
    ExpectError("[Purchase] Cancelled");
    const Task<PurchaseResult> purchase = Buy();
    EXPECT_THROW(Buy().Result(), StateError);
    WaitFor("TestSheet");
    Store().Stalls = true;
    Tap("TestSheet/Pay");
    RunFor(32);
    Tap(Vec2(270, 480));
    EXPECT_EQ(Await(purchase).Status, PurchaseStatus::Timeout);
    Store().Stalls = false;
    WaitUntil([&] { return Payments() == 1; });
    Reboot();
    Collect();
    EXPECT_EQ(Amount("Gem"), 180);
}

/// The store may have taken a payment while the game was not running, and deliver it while the game starts.
TEST_F(PurchaseTest, APaymentTakenBeforeTheStartIsDeliveredOnceWithItsScreen) {
    Arrange = [&] { Store().Charge(SmallGems); };
    Boot();
    Arrange = [] {};
    ExpectThanks();
    Collect();
    EXPECT_EQ(Payments(), 1);
    EXPECT_EQ(Amount("Gem"), 180);
    Reboot();
    RunFor(2);
    EXPECT_FALSE(TryFind("RewardScreen"));
    EXPECT_EQ(Store().PendingCount(), 0);
    EXPECT_EQ(Payments(), 1);
    EXPECT_EQ(Amount("Gem"), 180);
}

/// A store that did not hear that a delivery was taken delivers its transaction again, at the next start.
TEST_F(PurchaseTest, ATransactionThatTheStoreDeliversAgainIsNotGrantedTwice) {
    Arrange = [&] { Store().Charge(SmallGems); };
    Boot();
    Arrange = [] {};
    Collect();
    ASSERT_EQ(std::pair(Payments(), Amount("Gem")), std::pair(1, 180));
    Kill();
    StoreSql(
        "INSERT INTO entries SELECT 'pending-payments', key, value FROM entries WHERE section = 'charged-payments'");

    Boot();
    WaitUntil([&] { return Store().PendingCount() == 0; });
    RunFor(2);
    EXPECT_FALSE(TryFind("RewardScreen"));
    EXPECT_EQ(std::pair(Payments(), Amount("Gem")), std::pair(1, 180));
}

/// A payment whose buyer gave up on it and that the store delivers later, wherever the player is by then.
class LateDeliveryTest : public PurchaseTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(LateDeliveryTest, IsGrantedOnceWithItsScreenWhereverThePlayerIs) {
    const std::string_view place = GetParam();
    Boot();
    const int gems = Amount("Gem");
    ExpectError("[Purchase] Cancelled");
    OpenShop("GemWidget/Add");
    Tap("Gems/Buy");
    WaitFor("TestSheet/Pay");
    Store().Stalls = true;
    Tap("TestSheet/Pay");
    RunFor(32);
    Tap(Vec2(270, 480));
    WaitUntilGone("TimeoutScreen");
    Tap("HomeTab");
    WaitUntilGone("BankWindow");
    if (place == "Shop") {
        OpenShop();
    } else if (place == "Level") {
        Kit::LevelPlayer(*this).Enter();
    }
    Store().Stalls = false;
    WaitUntil([&] { return Payments() == 1; });
    EXPECT_EQ(Store().PendingCount(), 0);
    if (place == "Level") {
        // Shown on the way back to the map.
        Kit::LevelPlayer player(*this);
        player.PlayToEnd();
        player.LeaveWinWindow();
    } else {
        // Restored as the map opens.
        Reboot();
    }
    ExpectThanks();
    Collect();
    EXPECT_EQ(Amount("Gem"), gems + 80);
    Reboot();
    RunFor(2);
    EXPECT_FALSE(TryFind("RewardScreen"));
    EXPECT_EQ(Payments(), 1);
    EXPECT_EQ(Amount("Gem"), gems + 80);
}

INSTANTIATE_TEST_SUITE_P(Places, LateDeliveryTest, testing::Values("Map", "Shop", "Level"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(PurchaseTest, ADamagedInventoryIsKeptAsideAndKeepsThePurchasesThatCanBeRead) {
    Boot();
    ExpectError("[Persistent] Inventory.json cannot be read");
    Logged().AllowError("[Purchase] Cancelled");
    // Killed with the payment sheet open, so that the record of the purchase is all that is left of it.
    const Task<PurchaseResult> purchase = Buy();
    WaitFor("TestSheet");
    Step();
    Kill();
    Boot();
    const std::string sound = Persistence::Load(InventoryManager::INVENTORY_FILE).value_or("");
    ASSERT_THAT(sound, testing::HasSubstr(R"("Unhandled":[])"));

    const struct {
        std::string text;
        bool keepsPurchase;
        /// Written without a digest, as an earlier release did.
        bool isEarlier = false;
    } damages[] = {
        {sound.substr(0, sound.find(R"("Unhandled")") + 5), true, true},
        {std::string(sound).replace(sound.find(R"("Products":[)") + 12, 0, "7,"), true},
        {"null", false},
        {R"({"Purchases": [nu)", false},
        // An entry garbled before the open purchase, which stands whole after it.
        {std::string(sound).insert(sound.find(R"("Purchases":[)") + 13, "{\"Source\":\"b\xFF\"\x01{[\"Product\": ,"),
         true},
        {R"({"Purchases": [null], "Unhandled": [null]})", false},
    };
    int gems = 100;
    for (const auto& [text, keepsPurchase, isEarlier] : damages) {
        SCOPED_TRACE(text);
        if (isEarlier) {
            Persistence::SaveBytes(InventoryManager::INVENTORY_FILE, text);
        } else {
            Persistence::Save(InventoryManager::INVENTORY_FILE, text);
        }
        Reboot();
        const PurchasePtr kept = Get<InventoryManager>().GetPurchase(SmallGems);
        EXPECT_EQ(kept ? kept->Source : std::nullopt,
                  keepsPurchase ? std::optional<std::string>("bank") : std::nullopt);
        // What was read is written over what was damaged, at once.
        Step();
        EXPECT_NE(Persistence::Load(InventoryManager::INVENTORY_FILE), std::nullopt);
        // Never sealed as it stands, which would pass it for a whole file at the next start.
        if (isEarlier) {
            EXPECT_NE(Persistence::Load(InventoryManager::INVENTORY_FILE), text);
        }

        OpenShop("GemWidget/Add");
        Tap("Gems/Buy");
        Tap("TestSheet/Pay");
        Collect();
        EXPECT_EQ(Amount("Gem"), gems += 80);
    }
    // As it was on the disk, digest and all.
    EXPECT_EQ(Unseal(*Persistence::Load("Inventory.json.bad-2")).Text, damages[1].text);
    EXPECT_TRUE(Persistence::Exists("Inventory.json.bad-4"));
}

TEST(InventoryRecovery, KeepsEachListsEntryPastTheDamageEvenWhenTheOtherListHoldsItToo) {
    // An offer's purchase that it has not taken yet stands in both lists.
    Product product;
    product.ID = "gems";
    const auto purchase = std::make_shared<Purchase>("offer", product);
    purchase->Payload = "payload";
    Inventory whole;
    whole.Purchases = {purchase};
    whole.Unhandled = {purchase};
    std::string text = Json::Serialize(whole);
    text.insert(text.find(R"("Purchases":[)") + 13, "{\"Source\":\"b\xFF\",");

    Inventory read;
    read.Recover(text);
    read.Recover(text);
    ASSERT_EQ(read.Purchases.size(), 1U);
    ASSERT_EQ(read.Unhandled.size(), 1U);
    EXPECT_EQ(read.Unhandled[0]->Payload, "payload");
}

TEST(PaymentHistory, APaymentLoggedLateTakesItsPlaceByTimeAndTheLatestStaysTheLast) {
    PaymentProfile payments;
    payments.AddProduct({.ID = "later", .USD = 0.99f}, 2'000'000'000'999);
    payments.AddProduct({.ID = "earlier", .USD = 4.99f}, 1'000'000'000'000, "t1");
    payments.AddProduct({.ID = "same second", .USD = 1.99f}, 2'000'000'000'000, "t2");
    std::vector<std::string> order;
    for (const Paylog& log : payments.Paylogs()) {
        order.push_back(log.ProductID);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"earlier", "later", "same second"}));
    EXPECT_EQ(std::tuple(payments.PaymentLST(), payments.PaymentDate(), payments.GetPaymentCNT(Period::Total),
                         payments.GetPaymentMAX(Period::Total)),
              std::tuple(1.99f, 2'000'000'000, 3, 4.99f));
    EXPECT_TRUE(payments.Holds("t1"));
    EXPECT_FALSE(payments.Holds("t3"));
    EXPECT_FALSE(payments.Holds(""));

    // The transaction is written only where it is known, and a history of an earlier release reads as it is.
    const std::string text = Json::Serialize(payments);
    EXPECT_NE(text.find(R"("ProductID":"later","USD":0.99,"Timestamp":2000000000})"), std::string::npos);
    EXPECT_NE(text.find(R"("Timestamp":1000000000,"TransactionID":"t1"})"), std::string::npos);
    const auto earlier = Json::Deserialize<PaymentProfile>(
        R"({"Paylogs":[{"ProductID":"p","USD":2.99,"Timestamp":7}],"PaymentLST":2.99,"PaymentCNT":1,"PaymentDate":7})");
    ASSERT_TRUE(earlier);
    ASSERT_EQ(earlier->Paylogs().size(), 1U);
    EXPECT_EQ(earlier->Paylogs()[0].TransactionID, std::nullopt);
    EXPECT_EQ(earlier->Paylogs()[0].Timestamp, 7);
}

/// Which payments one side lacks, whether the other side is the store's history or a profile that gives way to another.
/// A payment is written "product@second:transaction", with "!" after the transaction for a charge that an earlier
/// release made, whose time the store does not hold, and "+" for one whose time it holds.
TEST(PaymentMatch, AnEarlierReleasesPaymentAndTheChargeThatItStandsForAreOnePayment) {
    const auto records = [](std::initializer_list<std::string_view> payments) {
        std::vector<Paylog> logs;
        for (const std::string_view payment : payments) {
            const std::size_t at = payment.find('@');
            const std::size_t colon = payment.find(':');
            Paylog& log = logs.emplace_back();
            log.ProductID = payment.substr(0, at);
            log.Timestamp = std::stoll(std::string(payment.substr(at + 1, colon - at - 1)));
            std::string_view transaction = colon == std::string_view::npos ? "" : payment.substr(colon + 1);
            if (transaction.ends_with('!') || transaction.ends_with('+')) {
                log.EarlierRelease = transaction.ends_with('!');
                transaction.remove_suffix(1);
            }
            if (!transaction.empty()) {
                log.TransactionID = std::string(transaction);
            }
        }
        return logs;
    };
    using Names = std::unordered_set<std::string>;
    const struct {
        const char* Name;
        std::vector<Paylog> Theirs;
        Names TheirNames;
        std::vector<Paylog> Ours;
        Names OurNames;
        std::vector<std::size_t> Lacking;
    } cases[] = {
        // The store's history against the profile in play.
        {"an earlier release's payment and its charge", records({"hunter@0:t0!"}), {}, records({"hunter@100"}), {}, {}},
        {"a second charge of an earlier release",
         records({"hunter@0:t0!", "hunter@0:t1!"}),
         {},
         records({"hunter@100"}),
         {},
         {1}},
        {"a charge with its time, on another account, which the profile lost",
         records({"hunter@300:t9+"}),
         {},
         records({"hunter@100"}),
         {},
         {0}},
        {"a charge logged by its transaction leaves the earlier payment to its own charge",
         records({"hunter@0:t0!", "hunter@0:t5!"}),
         {},
         records({"hunter@100", "hunter@400:t5!"}),
         {"t5"},
         {}},
        {"the last transaction of an earlier release names one of its payments",
         records({"hunter@0:t1!", "gems@0:t2!", "gems@0:t3!"}),
         {},
         records({"hunter@100", "gems@200"}),
         {"t2"},
         {2}},
        {"a charge with its time that the profile names only",
         records({"hunter@0:t0!", "hunter@300:t9+"}),
         {},
         records({"hunter@100"}),
         {"t9"},
         {}},
        // A profile that gives way to the one that stays.
        {"the earlier release's profile against one that the store's history granted both",
         records({"hunter@100", "gems@200"}),
         {"t2"},
         records({"hunter@900:t1!", "gems@900:t2!"}),
         {"t1", "t2"},
         {}},
        {"the one that the store's history granted both against the earlier release's",
         records({"hunter@900:t1!", "gems@900:t2!"}),
         {"t1", "t2"},
         records({"hunter@100", "gems@200"}),
         {"t2"},
         {}},
        {"a payment of this release is no earlier one",
         records({"hunter@900:t9"}),
         {"t9"},
         records({"hunter@100"}),
         {},
         {0}},
        {"a charge that both log stands for no earlier payment",
         records({"hunter@100", "hunter@900:t1!"}),
         {"t1"},
         records({"hunter@900:t1!"}),
         {"t1"},
         {0}},
        {"two records of one earlier payment, and another one of its product",
         records({"hunter@100", "hunter@101"}),
         {},
         records({"hunter@100"}),
         {},
         {1}},
        {"one earlier payment for each charge",
         records({"hunter@100", "hunter@101", "hunter@102"}),
         {},
         records({"hunter@900:t1!", "hunter@900:t2!"}),
         {},
         {2}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        EXPECT_EQ(Lacking({test.Theirs, test.TheirNames}, {test.Ours, test.OurNames}), test.Lacking);
    }
}

/// The profile that gives way to another, whichever way, hands on each payment that the one that stays lacks, in its
/// place by time.
TEST_F(PurchaseTest, TheProfileThatGivesWayHandsOnEveryPaymentThatTheOneThatStaysLacks) {
    Boot();
    const std::string parcel = "example.tintrove.bundle_scout";
    const auto log = [](Profile& profile, const std::string& product, std::int64_t second,
                        std::optional<std::string> transaction = {}) {
        profile.Get<PaymentProfile>()->AddProduct({.ID = product, .USD = 1}, second * 1000, std::move(transaction));
    };
    const auto describe = [](const Paylog& log) {
        return fmt::format("{}@{}:{}{}", log.ProductID == SmallGems ? "gems" : "parcel", log.Timestamp,
                           log.TransactionID.value_or("-"), log.EarlierRelease == true ? "!" : "");
    };
    const struct {
        const char* Name;
        std::function<void(Profile& goes, Profile& stays)> Arrange;
        std::multiset<std::string> Granted;
    } cases[] = {
        {"a charge of an earlier release, which stays one",
         [&](Profile& goes, Profile&) {
             goes.Get<PaymentProfile>()->AddProduct({.ID = parcel, .USD = 1}, 500'000, "a", true);
         },
         {"parcel@500:a!"}},
        {"two payments in one second",
         [&](Profile& goes, Profile& stays) {
             log(goes, parcel, 500, "a");
             log(stays, parcel, 500, "b");
         },
         {"parcel@500:a"}},
        {"the same payment",
         [&](Profile& goes, Profile& stays) {
             log(goes, parcel, 500, "a");
             log(stays, parcel, 500, "a");
         },
         {}},
        {"one that the list of granted transactions names",
         [&](Profile& goes, Profile& stays) {
             log(goes, parcel, 500, "a");
             stays.Get<StorageProfile>()->Set("System.Purchase.LastTransaction", std::string("x\na"));
         },
         {}},
        {"an older one",
         [&](Profile& goes, Profile& stays) {
             log(goes, parcel, 100, "a");
             log(stays, SmallGems, 900, "b");
         },
         {"parcel@100:a"}},
        {"an earlier release's, known by its product and second",
         [&](Profile& goes, Profile& stays) {
             log(goes, parcel, 500);
             log(goes, parcel, 500);
             log(goes, SmallGems, 500);
             log(goes, parcel, 501);
             goes.Get<StorageProfile>()->Set("System.Purchase.LastTransaction", std::string("t0"));
             log(stays, parcel, 500);
         },
         {"parcel@500:-", "gems@500:-", "parcel@501:-"}},
        {"an earlier release's, that the store's history has since granted again by its transaction",
         [&](Profile& goes, Profile& stays) {
             log(goes, parcel, 500);
             log(goes, parcel, 600);
             goes.Get<StorageProfile>()->Set("System.Purchase.LastTransaction", std::string("t1\nt2"));
             log(stays, parcel, 900, "t1");
         },
         {"parcel@600:-"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        Profile goes("player");
        Profile stays("player");
        test.Arrange(goes, stays);
        std::multiset<std::string> granted;
        for (const Paylog& held : stays.Get<PaymentProfile>()->Paylogs()) {
            granted.insert(describe(held));
        }
        const std::size_t before = granted.size();
        Get<PurchaseManager>().OnReplaced(goes, stays);
        const PaymentProfile& payments = *stays.Get<PaymentProfile>();
        std::multiset<std::string> after;
        for (const Paylog& held : payments.Paylogs()) {
            after.insert(describe(held));
        }
        for (const std::string& held : std::multiset(granted)) {
            after.erase(after.find(held));
        }
        EXPECT_EQ(after, test.Granted);
        EXPECT_EQ(stays.Get<Rewards::RewardProfile>()->Records().size(), test.Granted.size());
        ASSERT_EQ(payments.Paylogs().size(), before + test.Granted.size());
        EXPECT_TRUE(std::ranges::is_sorted(payments.Paylogs(), {}, &Paylog::Timestamp));
        EXPECT_EQ(payments.PaymentDate(), payments.Paylogs().empty() ? 0 : payments.Paylogs().back().Timestamp);
        // Nor does the store's next delivery of a transaction that the profile which went had granted grant it twice.
        const std::string named =
            "\n" + stays.Get<StorageProfile>()->GetString("System.Purchase.LastTransaction") + "\n";
        std::istringstream went(goes.Get<StorageProfile>()->GetString("System.Purchase.LastTransaction"));
        for (std::string transaction; std::getline(went, transaction);) {
            EXPECT_NE(named.find("\n" + transaction + "\n"), std::string::npos) << transaction;
        }
    }
}

/// The player of the first release bought a bundle. The store kept the charge without its time, the history kept the
/// payment without its transaction, and the profile's list of granted transactions named it.
TEST_F(PurchaseTest, APaymentOfAnEarlierReleaseIsGrantedAgainOnlyWhereTheProfileLacksIt) {
    const std::string bundle = "example.tintrove.bundle_hunter";
    const struct {
        const char* Name;
        bool KeepGranted;
        bool KeepPaylog;
        bool ChargedTwice;
        /// The store is of another account, which holds only a later charge of the bundle, with its time.
        bool ChargedSinceElsewhere;
        int Payments;
    } cases[] = {
        {"as it was left", true, true, false, false, 1},
        {"without its list of granted transactions", false, true, false, false, 1},
        {"whose history lost the payment", false, false, false, false, 1},
        {"charged once more without the bundle ever coming", true, true, true, false, 2},
        {"charged since on another account, whose payment the profile lost", true, true, false, true, 2},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        boost::json::object profile = LayOutTheFirstReleasesSave();
        boost::json::object& records = profile.at("Records").as_object();
        if (!test.KeepGranted) {
            records.at("StorageProfile").at("Storage").as_object().erase("System.Purchase.LastTransaction");
        }
        if (!test.KeepPaylog) {
            records.at("PaymentProfile").as_object()["Paylogs"] = boost::json::array();
        }
        WriteProfile(profile);
        if (test.ChargedTwice) {
            StoreSql(fmt::format("INSERT INTO entries VALUES ('charged-payments', '0-earlier-charge', '{}')", bundle));
        }
        if (test.ChargedSinceElsewhere) {
            StoreSql("DELETE FROM entries WHERE section = 'charged-payments'");
            StoreSql(fmt::format("INSERT INTO entries VALUES ('charged-payments', 'since', '{}')", bundle));
            StoreSql(fmt::format("INSERT INTO entries VALUES ('charged-at', 'since', '{}')",
                                 TimeMachine::NowUnixMilliseconds()));
        }

        Boot();
        if (test.Payments > (test.KeepPaylog ? 1 : 0)) {
            ExpectThanks();
            Collect();
        } else {
            RunFor(2);
            EXPECT_FALSE(TryFind("RewardScreen"));
        }
        EXPECT_EQ(Payments(), test.Payments);
        Reboot();
        RunFor(2);
        EXPECT_FALSE(TryFind("RewardScreen"));
        EXPECT_EQ(Payments(), test.Payments);
    }
}

/// A release before the payments were marked logged a charge of an earlier release, granted again from the store's
/// history, with its transaction alone. The store says at the next start what it is, so that the earlier release's own
/// record of that payment, in a profile that gives way to this one, is not taken for another.
TEST_F(PurchaseTest, AnEarlierReleasesChargeLoggedWithoutItsMarkIsKnownAtTheNextStart) {
    const std::string bundle = "example.tintrove.bundle_hunter";
    boost::json::object profile = LayOutTheFirstReleasesSave();
    boost::json::object& records = profile.at("Records").as_object();
    boost::json::object& paylog = records.at("PaymentProfile").at("Paylogs").as_array().at(0).as_object();
    const std::int64_t second = paylog.at("Timestamp").as_int64();
    paylog["Timestamp"] = second + 3600;
    paylog["TransactionID"] = records.at("StorageProfile").at("Storage").at("System.Purchase.LastTransaction");
    WriteProfile(profile);

    Boot();
    RunFor(2);
    EXPECT_FALSE(TryFind("RewardScreen"));
    ASSERT_EQ(Payments(), 1);
    Profile earlier("player");
    earlier.Get<PaymentProfile>()->AddProduct({.ID = bundle, .USD = 7.99f}, second * 1000);
    Get<PurchaseManager>().OnReplaced(earlier, *Get<IProfileManager>().GetProfile());
    EXPECT_EQ(Payments(), 1);
    EXPECT_TRUE(Record<Rewards::RewardProfile>().Records().empty());
}

/// Stands in for an offer, which takes its purchases from the inventory.
class Buyer final : public Object, public IInventoryHandler {
public:
    std::string ID() const override { return "offer_1"; }
    int Priority() const override { return 0; }
    bool Handle(const Purchase& purchase) override {
        Handled.push_back(purchase.Payload);
        return true;
    }

    std::vector<std::string> Handled;
};

TEST_F(PurchaseTest, AnUnhandledPurchaseThatIsTakenOrStaleIsGoneForGood) {
    ExpectError("[Inventory] Validate - remove stale unhandled purchase");
    Boot();
    const auto unhandled = [&](const char* payload, std::int64_t age) {
        Purchase purchase("offer_1", *Get<IProductConfig>().GetProduct(SmallGems));
        purchase.Payload = payload;
        purchase.Timestamp = TimeMachine::NowUnixMilliseconds() - age;
        return Json::Serialize(purchase);
    };
    // A purchase that was begun and never resolved is just as stale.
    Persistence::Save(InventoryManager::INVENTORY_FILE,
                      fmt::format(R"({{"Purchases": [{}], "Unhandled": [{}, {}]}})",
                                  unhandled("begun", 90 * TimeMachine::DAY_IN_MS + 1), unhandled("fresh", 0),
                                  unhandled("stale", 90 * TimeMachine::DAY_IN_MS + 1)));
    Reboot();
    Reboot();
    EXPECT_EQ(Logged().Count("[Inventory] Validate"), 1);
    EXPECT_EQ(Get<InventoryManager>().GetPurchase(SmallGems), nullptr);

    const auto buyer = std::make_shared<Buyer>();
    Get<InventoryManager>().AddHandler(buyer);
    EXPECT_EQ(buyer->Handled, std::vector<std::string>{"fresh"});
    Step();
    Reboot();
    const auto again = std::make_shared<Buyer>();
    Get<InventoryManager>().AddHandler(again);
    EXPECT_TRUE(again->Handled.empty());
}

TEST_F(PurchaseTest, ARecordLeftWithThePaymentSheetOpenGoesOnceItsProductIsBought) {
    Boot();
    Logged().AllowError("[Purchase] Cancelled");
    OpenShop("GemWidget/Add");
    Tap("Gems/Buy");
    WaitFor("TestSheet/Pay");
    Step();
    Kill();

    Boot();
    ASSERT_NE(Get<InventoryManager>().GetPurchase(SmallGems), nullptr);
    OpenShop("GemWidget/Add");
    Tap("Gems/Buy");
    Tap("TestSheet/Pay");
    Collect();
    EXPECT_EQ(Amount("Gem"), 180);
    Reboot();
    EXPECT_EQ(Get<InventoryManager>().GetPurchase(SmallGems), nullptr);
}

TEST_F(PurchaseTest, EveryProductOfTheBackendIsKnownToTheStoreAndTheFallbackList) {
    Boot();
    const auto& products = Get<IProductConfig>().Products();
    EXPECT_EQ(products.size(), Get<PurchasingSettings>().Catalog().size());
    for (const Product& product : products) {
        const Product fallback = Require(Get<PurchasingSettings>().Config()->GetProduct(product.ID));
        EXPECT_EQ(fallback.Evaluate(), product.Evaluate());
        EXPECT_FLOAT_EQ(float(Store().Prices.at(product.ID)), product.USD);
    }
}

TEST_F(PurchaseTest, APriceWithoutANumberIsReadFromItsText) {
    Boot();
    EXPECT_EQ(PurchaseMetadata::Of({.PriceString = "0,99 €"}).Price, 0.99);
    EXPECT_EQ(PurchaseMetadata::Of({.PriceString = "1.234,56"}).Price, 0);
}

struct SaveFailure {
    const char* Name;
    /// The disk works again before the game stops.
    bool Mended;
    /// Then another product is paid for, as it should be.
    bool BuysAgain;

    friend void PrintTo(const SaveFailure& failure, std::ostream* out) { *out << failure.Name; }
};

class FailingDiskTest : public PurchaseTest {
protected:
    void Configure(Platform& platform) override {
        PurchaseTest::Configure(platform);
        platform.Files = _disk;
    }

    std::shared_ptr<Kit::FailingDisk> _disk = std::make_shared<Kit::FailingDisk>();
};

TEST_F(FailingDiskTest, TheRecordOfAPurchaseIsWrittenOnceTheDiskWorksAgain) {
    Logged().AllowError("[Persistent] Exception");
    Logged().AllowError("[Purchase] Cancelled");
    Boot();
    Store().Stalls = true;
    _disk->Arm(0, Kit::FailingDisk::Always);
    const Task<PurchaseResult> purchase = Buy();
    Step(2);
    _disk->Mend();
    Step();
    Kill();

    Boot();
    EXPECT_NE(Get<InventoryManager>().GetPurchase(SmallGems), nullptr);
}

class FailedSaveTest : public FailingDiskTest, public testing::WithParamInterface<SaveFailure> {};

TEST_P(FailedSaveTest, APaymentStaysPendingUntilItsRewardIsOnDisk) {
    Logged().AllowError("[Persistent] Exception"); // The disk's own complaint.
    ExpectError("[Purchase] Profile not saved, the store delivers again: " + SmallGems);
    Boot();
    OpenShop("GemWidget/Add");
    Tap("Gems/Buy");
    WaitFor("TestSheet/Pay");
    _disk->Arm(0, Kit::FailingDisk::Always);
    Tap("TestSheet/Pay");
    WaitUntil([&] { return Logged().Has("[Purchase] Profile not saved"); });
    Step();
    EXPECT_EQ(Store().PendingCount(), 1);
    if (GetParam().Mended) {
        _disk->Mend();
        Collect();
        EXPECT_EQ(Amount("Gem"), 180);
    }
    if (GetParam().BuysAgain) {
        const Task<PurchaseResult> other = Buy("example.tintrove.gems_2");
        Tap("TestSheet/Pay");
        EXPECT_EQ(Await(other).Status, PurchaseStatus::Success);
    }
    Logged().AllowError("[Purchase] Cancelled");
    Kill();

    _disk->Mend();
    PlayOnFromDisk();
    EXPECT_EQ(Payments(), Store().ChargedCount());
    EXPECT_EQ(Amount("Gem"), 180);
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedSaveTest,
                         testing::Values(SaveFailure{"StoppedWhileTheDiskFails", false, false},
                                         SaveFailure{"SavedLater", true, false},
                                         SaveFailure{"SavedLaterAndAnotherPaid", true, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

/// Stops the game at one frame of a paid purchase, and plays on from what is on disk. The last frame of each range
/// lets the purchase run to its end, and shows that the range covers it.
class InterruptedPurchaseTest : public PurchaseTest, public testing::WithParamInterface<int> {
public:
    /// Runs until the grant is over, unless it is stopped first.
    void StopDuring(const std::function<void()>& flow, int lastFrame) {
        Logged().AllowError("[Purchase] Cancelled"); // The waiting screen goes down with the game.
        StopAfter(GetParam());
        const int start = FramesRun();
        try {
            flow();
            EXPECT_EQ(GetParam(), lastFrame) << "The flow ended after " << FramesRun() - start << " frames";
        } catch (const Kit::Stopped&) {
            ASSERT_LT(GetParam(), lastFrame) << "The flow outlasts the frames that are tried";
        }
        StopAfter(std::nullopt);
        Kill();
    }

    /// However far it got, each payment that was taken is granted, and only once.
    void ExpectEachPaymentGrantedOnce() {
        PlayOnFromDisk();
        const int paid = Store().ChargedCount();
        EXPECT_EQ(Payments(), paid);
        EXPECT_EQ(Amount("Gem"), 100 + 80 * paid);
    }
};

class InterruptedShopPurchaseTest : public InterruptedPurchaseTest {};
class InterruptedLateDeliveryTest : public InterruptedPurchaseTest {};

/// From the tap on the item to the grant, behind the reward screen.
TEST_P(InterruptedShopPurchaseTest, WhatWasPaidIsGrantedOnce) {
    Boot();
    OpenShop("GemWidget/Add");
    StopDuring(
        [&] {
            Tap("Gems/Buy");
            Tap("TestSheet/Pay");
            Collect();
            Step();
        },
        ShopFrames);
    ExpectEachPaymentGrantedOnce();
}

/// Paid in one run; delivered, restored behind the reward screen and granted in the next.
TEST_P(InterruptedLateDeliveryTest, WhatWasPaidIsGrantedOnce) {
    Boot();
    OpenShop("GemWidget/Add");
    Tap("Gems/Buy");
    Press(ScreenPointOf(WaitFor("TestSheet/Pay")));
    Store().Stalls = true;
    Release();
    ASSERT_EQ(Store().PendingCount(), 1);
    Logged().AllowError("[Purchase] Cancelled");
    Kill();

    StopDuring(
        [&] {
            Boot();
            Collect();
            Step();
        },
        LateFrames);
    ExpectEachPaymentGrantedOnce();
}

INSTANTIATE_TEST_SUITE_P(Frames, InterruptedShopPurchaseTest, testing::Range(0, ShopFrames + 1));
INSTANTIATE_TEST_SUITE_P(Frames, InterruptedLateDeliveryTest, testing::Range(0, LateFrames + 1));

} // namespace
