/*
 * Connects lambdas and methods of owners to signals and reads from one shared string who was
 * called, and in what order. Removing connections leaves the order of the others alone, an
 * emission keeps to the list it began with, and owners that are gone drop out without being
 * disconnected. The last test holds RefList to the same rule of order.
 */
#include "engine/core/RefList.h"
#include "engine/core/Signal.h"
#include "tests/kit/Allocations.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Writes into a string that it does not own, so the string has to outlive the calls. The quote
// mark that Echo adds shows which of the two methods ran.
class Listener final : public Object {
public:
    explicit Listener(std::string name, std::string* heard) : _name(std::move(name)), _heard(heard) {}

    void Hear() { *_heard += _name; }
    void Echo() { *_heard += _name + "'"; }

private:
    std::string _name;
    std::string* _heard;
};

TEST(Signal, CallsWhatIsConnectedInTheOrderOfConnectionAcrossGapsAndClosingsUp) {
    Signal<> signal;
    std::string heard;
    std::vector<ConnectionId> ids;
    for (int i = 0; i < 40; ++i) {
        ids.push_back(signal.Connect([&heard, i] { heard += fmt::format("{} ", i); }));
    }
    // Enough gaps for the list to close up, at both ends and in the middle.
    for (int i = 0; i < 40; ++i) {
        // Keeps 1, 5, 9 and so on up to 37, ten connections of forty.
        if (i % 4 != 1) {
            signal.Disconnect(ids[i]);
        }
    }
    // This one went in the loop already, since 0 % 4 is not 1. Disconnecting an id a second time
    // must change nothing.
    signal.Disconnect(ids[0]);
    signal.Connect([&heard] { heard += "late"; });
    signal.Emit();
    EXPECT_EQ(heard, "1 5 9 13 17 21 25 29 33 37 late");
}

TEST(Signal, AnOwnerTakesAllItsConnectionsOrOneMethodsAway) {
    Signal<> signal;
    std::string heard;
    const auto a = std::make_shared<Listener>("a", &heard);
    const auto b = std::make_shared<Listener>("b", &heard);
    signal.Connect(a.get(), &Listener::Hear);
    signal.Connect(b.get(), &Listener::Hear);
    signal.Connect(a.get(), &Listener::Echo);
    signal.Connect(b.get(), &Listener::Echo);
    signal.Emit();
    EXPECT_EQ(heard, "aba'b'");

    heard.clear();
    // Takes away one method of one owner. The call with the owner alone, further down, takes both
    // methods of b at once.
    signal.Disconnect(a.get(), &Listener::Echo);
    signal.Emit();
    EXPECT_EQ(heard, "abb'");

    heard.clear();
    signal.Disconnect(b.get());
    signal.Emit();
    EXPECT_EQ(heard, "a");
    EXPECT_FALSE(signal.IsEmpty());
    signal.Disconnect(a.get());
    EXPECT_TRUE(signal.IsEmpty());
}

TEST(Signal, AnEmissionGoesOverTheConnectionsAsTheyWereWhenItBegan) {
    Signal<> signal;
    std::string heard;
    // Declared ahead of the first handler, which refers to it, and filled in once the second is
    // connected.
    ConnectionId second = 0;
    signal.Connect([&] {
        heard += "first ";
        // The second handler is still heard in this emission, although it is disconnected before
        // its turn comes.
        signal.Disconnect(second);
        signal.Connect([&] { heard += "late "; });
    });
    second = signal.Connect([&] { heard += "second "; });
    signal.Emit();
    EXPECT_EQ(heard, "first second ");

    // The second "late" that this one connects waits for the next.
    heard.clear();
    signal.Emit();
    EXPECT_EQ(heard, "first late ");
}

TEST(Signal, TheConnectionsOfAnOwnerThatIsGoneAreLetGo) {
    Signal<> signal;
    std::string heard;
    auto gone = std::make_shared<Listener>("gone", &heard);
    signal.Connect(gone.get(), &Listener::Hear);
    // Drops the only reference, so the listener ends while its connection is still in the signal.
    gone.reset();
    // Connecting more closes the list up, which lets the connection of the owner that is gone go.
    const auto kept = std::make_shared<Listener>("kept", &heard);
    for (int i = 0; i < 20; ++i) {
        signal.Connect(kept.get(), &Listener::Hear);
    }
    signal.Disconnect(kept.get());
    signal.Emit();
    EXPECT_EQ(heard, "");
    EXPECT_TRUE(signal.IsEmpty());
}

// A window of many cards connects many slots and lets them go as it closes: a disconnection changes the list where it
// is, and neither copies nor rebuilds it, so a thousand of them allocate nothing.
TEST(Signal, DisconnectingByIdOrByOwnerCopiesNoListOfSlots) {
    Signal<> signal;
    std::string heard;
    std::vector<std::shared_ptr<Listener>> owners;
    std::vector<ConnectionId> ids;
    for (int i = 0; i < 1000; ++i) {
        owners.push_back(std::make_shared<Listener>("", &heard));
        signal.Connect(owners.back().get(), &Listener::Hear);
        ids.push_back(signal.Connect([] {}));
    }
    // Starts counting after the connecting, whose allocations are not what is measured. The loop
    // makes 2000 disconnections, so even one allocation for each would go far over the limit of
    // 10.
    const Kit::AllocationCounter allocations;
    for (int i = 0; i < 1000; ++i) {
        signal.Disconnect(ids[i]);
        signal.Disconnect(owners[i].get());
    }
    EXPECT_LT(allocations.Count(), 10);
    EXPECT_TRUE(signal.IsEmpty());
}

TEST(RefList, KeepsTheOrderOfAddingWhateverIsRemovedAndAddedAgain) {
    std::vector<std::shared_ptr<Object>> objects;
    for (int i = 0; i < 10; ++i) {
        objects.push_back(std::make_shared<Object>());
    }
    RefList<Object> list;
    for (const auto& object : objects) {
        EXPECT_TRUE(list.Add(object.get()));
    }
    // Adding what is already there is refused and leaves it at its place.
    EXPECT_FALSE(list.Add(objects[3].get()));
    for (const int removed : {0, 2, 3, 4, 6, 9}) {
        EXPECT_TRUE(list.Remove(objects[removed].get()));
    }
    EXPECT_FALSE(list.Remove(objects[0].get()));
    // What was removed goes to the end when it is added again: 1, 5, 7 and 8 stay in order, then
    // come 2 and 0.
    list.Add(objects[2].get());
    list.Add(objects[0].get());

    std::vector<Object*> order;
    for (const Ref<Object>& item : list.Items()) {
        order.push_back(item.Get());
    }
    const std::vector<Object*> expected{objects[1].get(), objects[5].get(), objects[7].get(),
                                        objects[8].get(), objects[2].get(), objects[0].get()};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(list.Size(), 6u);
    EXPECT_TRUE(list.Contains(objects[2].get()));
    EXPECT_FALSE(list.Contains(objects[3].get()));
}

} // namespace
} // namespace Engine
