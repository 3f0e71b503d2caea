/*
 * Tests how the manager registers offers, passes a context to their controllers and rebuilds an
 * offer when its remote settings change. Settings meant to be there from the start are published
 * through Arrange before Boot; later ones go through PublishLater. A change of settings replaces
 * the model but keeps its record, so the tests compare models to see a rebuild and records to see
 * that progress survived. The second half reads the admin page, a tree of nested items, with small
 * recursive helpers and presses its buttons.
 */
#include "foundation/Core.Common/ApplicationEventSignal.h"
#include "foundation/Core.Common/Constants.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "interfaces/Core.Interface.RemoteConfig/IRemoteConfigRepository.h"
#include "interfaces/Game.Interface.Gateway/IGameStateGateway.h"
#include "shop/Game.Offers/TriggerOfferController.h"
#include "tests/shop/Game.Offers/OfferTest.h"

namespace {

using namespace Core;
using namespace Game::Offers;

class OfferManagerTest : public Kit::OfferTest {
public:
    static std::string ContextSettings(int priority, std::string_view context = "shop") {
        // The doubled braces are literal JSON braces; the single pairs take the priority and the
        // context.
        return fmt::format(R"({{"__type": "ContextOfferSettings", "Priority": {}, "Context": "{}"}})", priority,
                           context);
    }
    static std::string Timing(std::int64_t duration, std::string_view hash) {
        return fmt::format(R"({{"__type": "DurationOfferTiming", "Duration": {}, "Hash": "{}"}})", duration, hash);
    }
    // Reads the timing now in force, remote or designed. The cast to a reference throws
    // std::bad_cast if the timing is of another type.
    std::int64_t Duration() {
        return dynamic_cast<const DurationOfferTiming&>(*Controller().Config()->Timing()).Duration;
    }
    /// As a later run of the backend would serve it, and the repository then announce.
    void PublishLater(std::string key, std::optional<std::string> json) {
        if (json) {
            Backend().Publish(std::move(key), std::move(*json));
        } else {
            // Without a value the key's record is erased, so the next start serves nothing for it.
            std::erase_if(Backend().Published.Configuration, [&](const auto& record) { return record.Type == key; });
        }
        // The order matters: the backend has to start again with the new data before the event
        // tells listeners to read it. The short run afterwards lets them finish.
        EXPECT_TRUE(Await(Backend().Start(*Backend().Options())));
        Get<EventDispatcher>().Dispatch(RemoteConfigEvent(RemoteConfigEvent::UPDATE));
        RunFor(0.1);
    }
};

TEST_F(OfferManagerTest, AfterARestartOffersWaitForTheNextChangeOfState) {
    // Written but not registered by the boot, which leaves extra free for the Register calls
    // below.
    WriteOffer({"extra"});
    Boot();
    Produce();
    const std::shared_ptr<OfferConfig> extra = Assets::Load<OfferConfig>(AddressOf("extra"));
    TakeHeard();

    Get<EventDispatcher>().Dispatch(ApplicationEventSignal::RESTART);
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("DESTROY trial_1"));
    EXPECT_TRUE(Manager().Controllers().empty());
    // After the restart there are no controllers, so a registration stays pending until the state
    // changes. The second request for extra is refused at once, while the one for trial is
    // accepted into the queue.
    const Task<bool> queued = Manager().Register(extra);
    const Task<bool> twice = Manager().Register(extra);
    const Task<bool> taken = Manager().Register(Assets::Load<OfferConfig>(AddressOf("trial")));
    EXPECT_FALSE(twice.Result());
    EXPECT_EQ(Lines("is already queued to register!"), 1);
    EXPECT_FALSE(queued.IsDone());

    // The game enters the map anew after a restart.
    EXPECT_TRUE(Await(queued));
    WaitForState(GameStates::Meta);
    // By the time this request is served, trial has been registered again by the game itself, so
    // it ends in false and the count is two, not three.
    EXPECT_FALSE(Await(taken));
    EXPECT_EQ(Lines("is already registered!"), 1);
    EXPECT_EQ(Manager().Controllers().size(), 2u);
    // The unfinished offer has come back.
    EXPECT_EQ(Model("trial")->ID(), "trial_1");
}

// One object is both the offer's params and the source of its campaign, so the same pointer can be
// followed from Register to the controller and the model, and its text to the event.
class CampaignParams final : public OfferParams, public ILiveopsOfferParams {
public:
    std::string Campaign() const override { return "spring"; }
    std::int64_t Countdown() const override { return 0; }
};

TEST_F(OfferManagerTest, AnOfferOfACampaignReportsItsCampaign) {
    WriteOffer({"extra"});
    Boot();
    const auto params = std::make_shared<CampaignParams>();
    EXPECT_TRUE(Await(Manager().Register(Assets::Load<OfferConfig>(AddressOf("extra")), params)));
    EXPECT_EQ(Controller("extra").Params(), params);
    EXPECT_EQ(Produce("extra")->Params(), params);
    Produce("trial");
    const std::vector<Properties> produced = Events("offer_produce");
    ASSERT_EQ(produced.size(), 2u);
    EXPECT_EQ(produced[0]["campaign"], "spring");
    const std::vector<std::string> ours{"offer_id", "offer_type", "campaign", "segment", "status", "source"};
    std::vector<std::string> keys = produced[0].Keys();
    // Drops the keys that are not listed in ours and keeps the order of the rest. The comparison
    // thus checks presence and order, and further keys in the event do no harm.
    std::erase_if(keys, [&](const std::string& key) { return std::ranges::find(ours, key) == ours.end(); });
    EXPECT_EQ(keys, ours);
    EXPECT_FALSE(produced[1].ContainsKey("campaign"));
}

TEST_F(OfferManagerTest, AContextGoesToTheControllersInOrderOfPriority) {
    // A lower number is asked first, so 1 goes before 5. The 0 of elsewhere would win, but its
    // context is map and it is passed over for shop.
    Define({{"later", ContextSettings(5)}, {"sooner", ContextSettings(1)}, {"elsewhere", ContextSettings(0, "map")}});
    Boot();
    // No controller has this context, so nothing takes it.
    EXPECT_FALSE(Manager().TryProduce("level"));
    EXPECT_TRUE(Manager().TryProduce("shop"));
    WaitUntil([&] { return Model("sooner") != nullptr; });
    EXPECT_EQ(Model("later"), nullptr);
    EXPECT_EQ(Model("elsewhere"), nullptr);
    // While it is live, it still answers for its context, so nobody else is asked.
    EXPECT_TRUE(Manager().TryProduce("shop"));
    RunFor(1);
    EXPECT_EQ(Model("later"), nullptr);
    EXPECT_EQ(Profile().Count(ReferenceOf("sooner")), 1);
}

TEST_F(OfferManagerTest, ARemotePartReplacesTheDesignedOneUntilItGoes) {
    // A remote root may name its class either way.
    Arrange = [&] {
        Backend().Publish("offer_trial_timing",
                          R"({"$type": "Game.Offers.DurationOfferTiming, Game.Offers", "Duration": 60, "Hash": "a"})");
    };
    Boot();
    EXPECT_EQ(Duration(), 60);
    const OfferModelPtr offer = Produce();
    EXPECT_EQ(offer->Countdown(), 60);

    // The same hash changes nothing, even with other values.
    PublishLater("offer_trial_timing", Timing(90, "a"));
    EXPECT_EQ(Model(), offer);
    EXPECT_EQ(Duration(), 60);

    PublishLater("offer_trial_timing", Timing(120, "b"));
    EXPECT_EQ(Duration(), 120);
    ASSERT_NE(Model(), nullptr);
    EXPECT_NE(Model(), offer);
    EXPECT_EQ(Model()->Record(), offer->Record());
    // The new duration counts from the original produce time, not from the change: ten seconds
    // after the produce, 110 of the 120 would be left.
    EXPECT_EQ(Model()->Countdown(), offer->Record()->ProduceTimestamp() + 120 - TimeMachine::NowUnixSeconds());

    PublishLater("offer_trial_timing", std::nullopt);
    // With the remote part gone, the designed hour is back.
    EXPECT_EQ(Duration(), 3600);
}

TEST_F(OfferManagerTest, ARemoteChangeWaitsForTheOffersWindow) {
    Boot();
    const OfferModelPtr offer = Produce();
    const auto window = offer->Display("Test");
    // The window must be fully shown before the change arrives, or the test would not cover an
    // offer on display.
    Await(window->ShowCompletion());
    PublishLater("offer_trial_timing", Timing(600, "b"));
    RunFor(1);
    EXPECT_EQ(Model(), offer);
    WaitForInput();
    Tap("ProbeOfferWindow/Close");
    // The null check keeps a moment without any model from passing as the replacement.
    WaitUntil([&] { return Model() != offer && Model() != nullptr; });
    EXPECT_EQ(Duration(), 600);
}

TEST_F(OfferManagerTest, BadOrIncompleteRemoteSettingsLeaveTheOfferWorking) {
    ExpectError("Cannot parse JSON for key 'offer_trial_balance'");
    Arrange = [&] {
        // A number where a list belongs makes the whole balance unreadable, so the designed one
        // stays in use.
        Backend().Publish("offer_trial_balance", R"({"__type": "SegmentationOfferBalance", "Segmentation": 3})");
        // Lists that it leaves out are empty.
        Backend().Publish("offer_trial_settings", R"({"__type": "TriggerOfferSettings", "Hash": "x"})");
        Backend().Publish("offer_trial_visual", R"({"__type": "OfferVisual", "Hash": "x"})");
    };
    Boot();
    const auto& settings = dynamic_cast<const TriggerOfferSettings&>(*Controller().Config()->Settings());
    EXPECT_TRUE(settings.ProduceTriggers.empty());
    // The remote settings produce the offer on their own, with the designed balance.
    WaitUntil([&] { return Model() != nullptr; });
    EXPECT_EQ(Model()->SegmentID(), "None");
    // The remote visual names no window, and asking for one gives null instead of an exception.
    EXPECT_EQ(Model()->GetWindow("Test", true), nullptr);
    Get<EventDispatcher>().Dispatch(ApplicationEventSignal::FOCUS);
    RunFor(1);
}

TEST_F(OfferManagerTest, ARemoteBalanceWithoutSegmentsProducesNothing) {
    ExpectError("[Offer] trial_1 - Initialize - segment NOT determined!");
    Arrange = [&] {
        Backend().Publish("offer_trial_balance", R"({"__type": "SegmentationOfferBalance", "Hash": "x"})");
    };
    Boot();
    // Unlike a balance that cannot be parsed, this one is valid and replaces the designed one, so
    // there is no segment to fall back on.
    EXPECT_TRUE(Controller().Config()->Balance()->Segmentation.empty());
    EXPECT_EQ(Controller().Produce("Test", nullptr), nullptr);
    EXPECT_EQ(Profile().Count(ReferenceOf("trial")), 0);
}

} // namespace

namespace {

using namespace Core::Cheats;

// Flattens the tree in page order: a group adds the labels of its contents in its own place, and a
// text adds its value. Items of other kinds are skipped.
std::vector<std::string> Labels(const CheatItems& items) {
    std::vector<std::string> labels;
    for (const auto& item : items) {
        if (const auto* button = dynamic_cast<const Button*>(item.get())) {
            labels.push_back(button->Label());
        } else if (const auto* group = dynamic_cast<const Group*>(item.get())) {
            for (const std::string& label : Labels(group->Cheats())) {
                labels.push_back(label);
            }
        } else if (const auto* text = dynamic_cast<const Text*>(item.get())) {
            labels.push_back(text->GetValue());
        }
    }
    return labels;
}

// Searches depth first and returns the first button with this label, or null. Texts and groups do
// not match by themselves. The pointer is not owning, so the items have to outlive its use.
CheatItem* Find(const CheatItems& items, std::string_view label) {
    for (const auto& item : items) {
        if (const auto* button = dynamic_cast<const Button*>(item.get()); button && button->Label() == label) {
            return item.get();
        }
        if (const auto* group = dynamic_cast<const Group*>(item.get())) {
            if (CheatItem* found = Find(group->Cheats(), label)) {
                return found;
            }
        }
    }
    return nullptr;
}

CheatItem& Labelled(const CheatItems& items, std::string_view label) {
    return Require(Find(items, label));
}

TEST_F(OfferManagerTest, TheAdminPageProducesEndsAndCleansUpOffers) {
    Define({{"trial"}, {"extra"}});
    Boot();
    // The flag is not part of the fixture, so the last line of the test switches it off again.
    Constants::SetAdmin(true);
    const std::vector<CheatList> lists = Manager().Cheats();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Header, "Offers");
    EXPECT_EQ(lists[0].Priority, 1400);
    const auto& choice = dynamic_cast<Dropdown&>(*lists[0].Cheats.at(0));
    EXPECT_EQ(choice.Options(), (std::vector<std::string>{"trial", "extra"}));
    const auto& items = dynamic_cast<Cheats::Container&>(*lists[0].Cheats.at(1));
    // With no live offer the page has nothing to end or clean up, so Produce stands alone.
    EXPECT_EQ(Labels(items.Cheats()), (std::vector<std::string>{"Produce"}));
    EXPECT_EQ(Labelled(items.Cheats(), "Produce").Execute({}), CheatAction::Hide);
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Events("offer_produce").at(0)["source"], "Admin");

    // The page is asked for again because its entries depend on whether the chosen offer, here
    // trial, is live.
    const CheatItems live = dynamic_cast<Cheats::Container&>(*Manager().Cheats()[0].Cheats.at(1)).Cheats();
    EXPECT_EQ(Labels(live), (std::vector<std::string>{"Fulfill Applied", "Fulfill Timeout", "Fulfill Success",
                                                      "Fulfill Failure", "Active Segment: None", "Cleanup"}));
    Labelled(live, "Fulfill Applied").Execute({});
    // Ending an offer from the page drops the model but keeps the record with the chosen status,
    // unlike a cleanup.
    EXPECT_EQ(Profile().Get(ReferenceOf("trial"))->Status(), OfferStatus::Applied);
    EXPECT_EQ(Model(), nullptr);
    Constants::SetAdmin(false);
}

} // namespace
