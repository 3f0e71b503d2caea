#include "fx/Core.Fly/FlyReaction.h"
#include "tests/fx/FeedbackTest.h"
#include "ui/Core.UI/Layout/AnchorManager.h"

namespace Core::Fly {
namespace {

using namespace Items;

class FlyReactionTest : public FeedbackTest {
protected:
    FlyReactionTest() {
        WriteAsset("settings/Coin.json", R"({"__type": "Item"})");
        WriteAsset("settings/Coins.json", R"({"__type": "ItemConfig", "_items": ["settings/Coin"]})");
    }

    void SetUp() override {
        FeedbackTest::SetUp();
        TypeRegistry::Current().Add<Item, ItemConfig>();
        Load();
    }

    static ItemReference Coin() { return ItemReference("settings/Coin"); }

    // The reaction text opens the component's object and leaves it open, and the format string
    // below closes it. Whatever is passed in either argument must therefore end with a comma.
    Entity& Counter(std::string_view more = {},
                    std::string_view reaction = R"("FlyReaction": {"_itemReference": ["settings/Coin"],)") {
        Entity& counter = Build(fmt::format(R"({{{} {} "_animator": ".", "_reactSfx": "audio/ui/land"}},
            "Animator": {{"states": {{"Idle": {{}}, "Complete": {{}}}},
                          "layers": {{"React": {{"Idle": {{}}, "React": {{"length": 1, "next": "Idle"}}}}}}}}}})",
                                            reaction, more));
        ProjectContainer().InjectInto(*counter.GetComponent<FlyReactionBase>());
        return counter;
    }

    /// Completes a transaction whose icons fly until the test lands them.
    std::vector<CompletionSource<>> Launch(int icons, int amount = 5,
                                           Transaction::ContextPtr context = std::make_shared<TransactionContext>()) {
        // The sources are returned to the test, which decides when and in what order the icons
        // land.
        const std::vector<CompletionSource<>> flights(icons);
        for (const auto& flight : flights) {
            // The flights have to be in the context before COMPLETE is dispatched, because the
            // reaction learns from the context what to wait for.
            context->AddAnimationSource(Coin(), flight.GetTask());
        }
        Get<EventDispatcher>().Dispatch(
            TransactionEvent(TransactionEvent::COMPLETE, Transaction(Consumable(Coin(), amount), "test", context)));
        return flights;
    }
};

TEST_F(FlyReactionTest, EveryLandingIsFeltAndOnlyRestartsAReactionThatAllowsIt) {
    const Animator& eager = *Counter().GetComponent<Animator>();
    const Animator& patient = *Counter(R"("_doNotInterrupt": true,)").GetComponent<Animator>();
    const auto flights = Launch(2);
    Step(3);
    // Three frames with both icons still in the air: the completed transaction alone moves
    // nothing.
    EXPECT_EQ(eager.CurrentState().Name, "Idle");

    flights[1].TrySetResult();
    EXPECT_GT(Loudness(0.5), 0.001);
    EXPECT_EQ(eager.CurrentState().Name, "Complete");
    flights[0].TrySetResult();
    Step();
    // Measuring the loudness took half a second of the one-second reaction. The second landing
    // sets the eager element back to 0, while the patient one carries on at 0.5.
    EXPECT_EQ(eager.CurrentState(1).NormalizedTime, 0);
    EXPECT_NEAR(patient.CurrentState(1).NormalizedTime, 0.5f, 0.05f);
    // Two elements times two landings: an uninterrupted animation still gives its pulse.
    EXPECT_EQ(Pulses(), 4);
}

TEST_F(FlyReactionTest, SpendsSilentGrantsAndSwitchedOffElementsBringNoReaction) {
    Counter().SetActive(false);
    Counter(R"("enabled": false,)");
    Counter(R"("_listenAlways": true,)").SetActive(false);
    Counter(R"("enabled": false,)", R"("FlyItemsReaction": {"_itemConfigs": ["settings/Coins"],)");
    // A spend and a silent grant go to the same four elements as the ordinary grant at the end.
    // The two pulses it brings show that the zero before it was not due to a set-up in which
    // nothing listens.
    Launch(1, -5)[0].TrySetResult();
    Launch(1, 5, std::make_shared<SilentTransactionContext>())[0].TrySetResult();
    EXPECT_EQ(Pulses(), 0);
    Launch(1)[0].TrySetResult();
    EXPECT_EQ(Pulses(), 2);
}

TEST_F(FlyReactionTest, TheLatestActiveElementIsWhereItsItemFlies) {
    Entity& first = Counter(R"("_useAnchors": true,)");
    Entity& second = Counter(R"("_useAnchors": true,)");
    EXPECT_EQ(UI::AnchorManager::GetAnchor(Coin().Guid()), &second);
    // Switching off the newer element gives the anchor back to the older one, so the older must
    // stay registered while it is covered.
    second.SetActive(false);
    EXPECT_EQ(UI::AnchorManager::GetAnchor(Coin().Guid()), &first);
}

} // namespace
} // namespace Core::Fly
