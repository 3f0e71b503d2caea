/*
 * Checks that a change to any of the listed profile records reaches the disk by the end of the
 * frame that made it. A table gives each record a change and a test for it, and one loop takes
 * every row through the same steps: flush, change, one frame, kill, boot, look again. All rows
 * share one running save, so the order of the steps within a row matters, and so does what earlier
 * rows leave behind.
 */
#include "app/Core.Profile/ProfileManager.h"
#include "economy/Core.Items/Recharge/RechargeableProfile.h"
#include "economy/Core.Rewards/RewardManager.h"
#include "economy/Core.Rewards/RewardProfile.h"
#include "economy/Game.CoreKernel.FeatureUnlock/FeatureUnlockManager.h"
#include "economy/Game.CoreKernel.Tricks/TricksStatistics.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "fx/Core.Audio/AudioProfile.h"
#include "interfaces/Core.Interface.Audio/IAudioManager.h"
#include "interfaces/Core.Interface.Profile/StorageProfile.h"
#include "kernel/Game.CoreKernel.Gameplay/TintroveCoreProfile.h"
#include "liveops/Core.Calendar/CalendarProfile.h"
#include "meta/Game.Pawnshop/PawnshopProfile.h"
#include "meta/Game.Saga/SagaProfile.h"
#include "services/Core.GDPR/GDPRProfile.h"
#include "services/Core.Notifications/NotificationProfile.h"
#include "services/Game.RateUs/RateUsProfile.h"
#include "shop/Core.Purchasing/PaymentProfile.h"
#include "shop/Game.Offers/OfferProfile.h"
#include "tests/meta/MetaTest.h"
#include "tutorial/Game.Tutorial/TutorialProfile.h"

namespace Game {
namespace {

using Core::Items::RechargeableProfile;

class RecordSavingTest : public MetaTest {};

/// Each kind of record is changed the way the game changes it, and must be on disk once that frame has ended: the game
/// is then killed, so that nothing but the change itself can have asked for the save.
TEST_F(RecordSavingTest, EveryKindOfRecordIsSavedWithTheFrameThatChangedIt) {
    // Read once before the table, so that the change and its check use the same base: from 1000
    // coins, the change sets 1007 and the check looks for 1007 after the restart.
    const int coins = Held("Coin");
    // The rows run in order on the same save, and the changes of earlier rows stay in it. A check
    // that counts entries, such as a size of 1, therefore relies on no earlier row having added an
    // entry of that kind.
    const struct {
        // Used only to name the record in failure messages.
        const char* Record;
        // Both functions look the record up anew on each call. A reference kept from before the
        // restart would belong to the game that was killed.
        std::function<void()> Change;
        // Called three times for each row: it must be false before the change, then true after it
        // and again after the restart.
        std::function<bool()> Found;
    } changes[] = {
        {"ItemProfile", [&] { Hold("Coin", coins + 7); }, [&] { return Held("Coin") == coins + 7; }},
        {"AuctionProfile", [&] { Hold("finds/Vase", 1); },
         [&] { return Record<Auction::AuctionProfile>().Inventory().Items().size() == 1; }},
        {"RechargeableProfile", [&] { Record<RechargeableProfile>().Get(Item("Timer"))->SetTimestamp(1'000'000); },
         [&] { return Record<RechargeableProfile>().Get(Item("Timer"))->Timestamp() == 1'000'000; }},
        {"RewardProfile",
         [&] {
             // One that waits for a level, so that the map leaves it stored.
             Core::Rewards::RewardModel reward(
                 "saved", std::make_shared<Core::Rewards::Reward>(Items::Packs{Items::Consumable(Item("Gem"), 3)}),
                 "test");
             reward.SetSetting(&Core::Rewards::RewardSettings::State, "CoreState");
             // The reward is stored, not granted, and the check counts the stored record, so it
             // has to be still waiting after the boot.
             Get<Core::Rewards::RewardManager>().Store(reward);
         },
         [&] { return Record<Core::Rewards::RewardProfile>().Records().size() == 1; }},
        {"AudioProfile", [&] { Get<Core::Audio::IAudioManager>().SetMusic(false); },
         [&] { return !Record<Core::Audio::AudioProfile>().Music(); }},
        {"StorageProfile", [&] { Record<StorageProfile>().Set("Saved", 3); },
         [&] { return Record<StorageProfile>().GetInt("Saved") == 3; }},
        {"TintroveCoreProfile",
         [&] { Record<CoreKernel::TintroveCore::TintroveCoreProfile>().SetFreeRestartTutorial(true); },
         [&] { return Record<CoreKernel::TintroveCore::TintroveCoreProfile>().FreeRestartTutorial(); }},
        {"CalendarProfile",
         [&] {
             // The first field is the key that the check looks up among the passed records.
             Record<Core::Calendar::CalendarProfile>().CloseRecord({"saved", "content", 1'700'000'000, 1'700'086'400});
         },
         [&] { return Record<Core::Calendar::CalendarProfile>().PassedRecord().contains("saved"); }},
        {"ProgressionProfile", [&] { Record<Progression::ProgressionProfile>().SetLoseStreak(4); },
         [&] { return Record<Progression::ProgressionProfile>().LoseStreak() == 4; }},
        {"TutorialProfile", [&] { Record<Tutorial::TutorialProfile>().AddMarker("saved"); },
         [&] { return Record<Tutorial::TutorialProfile>().HasMarker("saved"); }},
        {"SagaProfile", [&] { Record<Saga::SagaProfile>().SetBiomeIndex(1); },
         [&] { return Record<Saga::SagaProfile>().BiomeIndex() == 1; }},
        {"PawnshopProfile", [&] { Record<Pawnshop::PawnshopProfile>().Collect(50, 500); },
         [&] { return Record<Pawnshop::PawnshopProfile>().CollectedAmount() >= 50; }},
        {"OfferProfile",
         [&] {
             // Creating the offer and stamping it happen in one call, so both writes belong to the
             // same frame.
             Record<Offers::OfferProfile>()
                 .Create(Offers::OfferReference("saved"), Offers::OfferRetention::KeepD180)
                 ->SetProduceTimestamp(TimeMachine::NowUnixSeconds());
         },
         [&] { return Record<Offers::OfferProfile>().Count(Offers::OfferReference("saved")) == 1; }},
        {"NotificationProfile", [&] { Record<Core::Notifications::NotificationProfile>().CompleteRegistration(); },
         [&] { return Record<Core::Notifications::NotificationProfile>().RegistrationComplete(); }},
        {"FeatureUnlockProfile", [&] { Get<FeatureUnlock::FeatureUnlockManager>().Unlock("saved"); },
         [&] { return Get<FeatureUnlock::FeatureUnlockManager>().IsUnlocked("saved"); }},
        {"PaymentProfile",
         [&] {
             // This time is in milliseconds, while the offer above is stamped in seconds.
             Record<Core::Purchasing::PaymentProfile>().AddProduct({.ID = "saved", .USD = 2},
                                                                   TimeMachine::NowUnixMilliseconds());
         },
         [&] { return Record<Core::Purchasing::PaymentProfile>().Paylogs().size() == 1; }},
        {"GDPRProfile", [&] { Record<Core::GDPR::GDPRProfile>().SetState(Core::GDPR::ConsentState::Accepted); },
         [&] { return Record<Core::GDPR::GDPRProfile>().State() == Core::GDPR::ConsentState::Accepted; }},
        {"RateUsProfile", [&] { Record<RateUs::RateUsProfile>().SetRated(); },
         [&] { return Record<RateUs::RateUsProfile>().IsRated(); }},
        {"TricksProfile", [&] { Record<Tricks::TricksProfile>().AddUsage("saved"); },
         [&] { return Record<Tricks::TricksProfile>().GetUsage("saved") == 1; }},
    };
    for (const auto& change : changes) {
        // If the check held beforehand, as it would for music that was already off, finding it
        // true after the restart would prove nothing.
        ASSERT_FALSE(change.Found()) << change.Record << " holds the change already";
        // Nothing else waits to be saved, so only the change itself can have marked the profile.
        Get<ProfileManager>().Flush();
        // Has to follow the flush, or the flush itself would write the change.
        change.Change();
        // Shows that the change took effect in memory, so that a failure after the restart can
        // only concern saving or loading.
        ASSERT_TRUE(change.Found()) << change.Record;
        // Ends the frame, which is the moment the save is due. Without this step the game would be
        // killed before it had the chance.
        Step();
        Kill();
        // The new game has only the stored profile to go by.
        Boot();
        // Expects rather than asserts, so one lost record does not keep the remaining rows from
        // being tried.
        EXPECT_TRUE(change.Found()) << change.Record << " lost its change";
    }
}

} // namespace
} // namespace Game
