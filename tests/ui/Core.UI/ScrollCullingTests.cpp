#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasTree.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollView.h"
#include "tests/ui/Core.UI/WidgetKitTest.h"
#include "ui/Core.UI/Scrolling/ScrollCulling.h"

namespace Core::UI {
namespace {

/// Its corners' span in the world.
Rect WorldSpan(const RectTransform& rect) {
    const std::array<Vec3, 4> corners = rect.WorldCorners();
    Vec2 low(corners[0]);
    Vec2 high(corners[0]);
    for (const Vec3& corner : corners) {
        low = glm::min(low, Vec2(corner));
        high = glm::max(high, Vec2(corner));
    }
    return Rect::FromCorners(low, high);
}

/// A member that makes its card, which takes taps, the first time it is in sight.
class CardInSight final : public Component, public IBuildsInSight {
    ENGINE_TYPE(CardInSight, Component)

public:
    Entity& BuildPart(const std::string& name) override {
        ++Builds;
        Entity& card = Entity::Create(name, &Owner());
        card.AddComponent<Image>();
        card.AddComponent<Button>().Clicked.Connect([this] { ++Taps; });
        return card;
    }

    int Builds = 0;
    int Taps = 0;
};

class ScrollCullingTest : public WidgetKitTest {
protected:
    static constexpr int Members = 2000;

    struct List {
        const char* Name;
        const char* Json;
        int Axis;
    };

    /// A view of 1000 x 1000 over a long list of members of 200 x 200, each with a "Card" that starts switched off.
    ScrollView& ShowList(const List& list) {
        ScrollView& view = Show<ScrollView>(list.Json);
        Entity& items = Require(view.Content()).Owner();
        for (int member = 0; member < Members; ++member) {
            Entity& entry = Entity::Create(std::to_string(member), &items);
            entry.GetRect().SetSize({200, 200});
            Entity::Create("Card", &entry).SetActive(false);
        }
        Step();
        return view;
    }

    /// Each member whose card shows, where the test expects every member in the view, or less than half the view's
    /// length beyond it, to show, and no other.
    static void ExpectShownInSight(const ScrollView& view, int axis, std::string_view where) {
        const Rect seen = WorldSpan(view.Viewport());
        Vec2 grown(0);
        grown[axis] = seen.Size()[axis] / 2;
        const Rect sight = Rect::FromCorners(seen.Min() - grown, seen.Max() + grown);
        int shown = 0;
        for (const auto& member : Require(view.Content()).Owner().Children()) {
            const bool inSight = member->IsActiveSelf() && WorldSpan(*member->FindRect()).Overlaps(sight);
            const Entity* card = member->Find("Card");
            EXPECT_EQ(card && card->IsActiveSelf(), inSight) << where << ", member " << member->Name();
            shown += inSight;
        }
        EXPECT_GT(shown, 0) << where;
    }
};

TEST_F(ScrollCullingTest, OnlyTheMembersInSightShowAndAMovingFrameLooksAtThoseAlone) {
    const List lists[] = {
        {"row", R"({"size": [1000, 1000], "ScrollView": {"content": "Items", "horizontal": true, "vertical": false},
           "ScrollCulling": {"part": "Card"}, "children": {"Items": {"anchor": "stretch-left", "pivot": [0, 0.5],
           "size": [0, 0], "HorizontalLayoutGroup": {"spacing": 10}, "ContentSizeFitter": {"width": true}}}})",
         0},
        {"reversed row", R"({"size": [1000, 1000], "ScrollView": {"content": "Items", "horizontal": true,
           "vertical": false}, "ScrollCulling": {"part": "Card"}, "children": {"Items": {"anchor": "stretch-left",
           "pivot": [0, 0.5], "size": [0, 0], "HorizontalLayoutGroup": {"spacing": 10, "reverse": true},
           "ContentSizeFitter": {"width": true}}}})",
         0},
        {"column", R"({"size": [1000, 1000], "ScrollView": {"content": "Items"}, "ScrollCulling": {"part": "Card"},
           "children": {"Items": {"anchor": "stretch-top", "pivot": [0.5, 1], "size": [0, 0],
           "VerticalLayoutGroup": {"spacing": 10}, "ContentSizeFitter": {"height": true}}}})",
         1},
    };
    for (const List& list : lists) {
        SCOPED_TRACE(list.Name);
        ScrollView& view = ShowList(list);
        const auto& culling = Require(view.Owner().GetComponent<ScrollCulling>());
        const auto& members = Require(view.Content()).Owner().Children();
        ExpectShownInSight(view, list.Axis, "at the start");

        // Anywhere along the list, whichever way it goes, a pass looks at the few members near the view and at a
        // handful more to find them: not at every member.
        for (const float at : {0.5f, 0.5004f, 1.f, 0.25f, 0.f}) {
            view.SetNormalizedPosition(list.Axis, at);
            Step();
            ExpectShownInSight(view, list.Axis, fmt::format("at {}", at));
            EXPECT_LT(culling.LastPassLooks(), 80) << at;
        }

        // A member that goes from sight lets the next close up, which then shows; one that comes in later at the end,
        // out of sight, stays as it came.
        view.SetNormalizedPosition(list.Axis, 0.5f);
        Step();
        const auto firstShown =
            std::ranges::find_if(members, [](const auto& member) { return member->Find("Card")->IsActiveSelf(); });
        ASSERT_NE(firstShown, members.end());
        (*firstShown)->SetActive(false);
        Entity& late = Entity::Create("late", &view.Content()->Owner());
        late.GetRect().SetSize({200, 200});
        Entity::Create("Card", &late).SetActive(false);
        (*std::next(firstShown, 3))->Destroy();
        Step();
        Step();
        ExpectShownInSight(view, list.Axis, "after the changes");
        EXPECT_FALSE(late.Find("Card")->IsActiveSelf());
        view.Owner().DestroyImmediately();
    }
}

// The canvas lists only the members in sight, so a member that comes into sight costs the listing the few near the
// view; those are drawn and take taps, and a member's card is made once, the first time it is in sight.
TEST_F(ScrollCullingTest, OnlyTheMembersInSightAreListedAndACardIsMadeTheFirstTimeItIsSeen) {
    ScrollView& view = Show<ScrollView>(R"({"size": [1000, 1000], "ScrollView": {"content": "Items",
        "horizontal": true, "vertical": false}, "RectMask": {}, "ScrollCulling": {"part": "Card"}, "children": {
        "Items": {"anchor": "stretch-left", "pivot": [0, 0.5], "size": [0, 0], "HorizontalLayoutGroup": {"spacing": 10},
        "ContentSizeFitter": {"width": true}}}})");
    Entity& items = Require(view.Content()).Owner();
    std::vector<Ref<CardInSight>> members;
    for (int member = 0; member < Members; ++member) {
        Entity& entry = Entity::Create(std::to_string(member), &items);
        entry.GetRect().SetSize({200, 200});
        members.emplace_back(entry.AddComponent<CardInSight>());
    }
    Step();
    const auto builds = [&] {
        int all = 0;
        for (const auto& member : members) {
            EXPECT_LE(member->Builds, 1) << member->Owner().Name();
            all += member->Builds;
        }
        return all;
    };
    const auto expectListedAndTappable = [&](std::string_view where) {
        SCOPED_TRACE(where);
        ExpectShownInSight(view, 0, where);
        EXPECT_LT(CanvasTree::Current().LastListingVisits(), 200);
        const Rect seen = WorldSpan(view.Viewport());
        for (const auto& member : members) {
            const Rect place = WorldSpan(*member->Owner().FindRect());
            if (seen.Contains(place.Center())) {
                const int taps = member->Taps;
                Tap(member->Owner());
                EXPECT_EQ(member->Taps, taps + 1) << member->Owner().Name();
            }
        }
    };
    expectListedAndTappable("at the start");
    EXPECT_LT(builds(), 10);

    for (const float at : {0.5f, 0.f, 0.5f, 1.f}) {
        view.SetNormalizedPosition(0, at);
        Step();
        expectListedAndTappable(fmt::format("at {}", at));
    }
    EXPECT_LT(builds(), 30) << "only the members seen have cards";

    // Without the culling the canvas lists the whole list again.
    Require(view.Owner().GetComponent<ScrollCulling>()).SetEnabled(false);
    Step();
    EXPECT_GT(CanvasTree::Current().LastListingVisits(), Members);
    view.Owner().DestroyImmediately();
}

TEST_F(ScrollCullingTest, MembersGoneFromAnywhereInTheListLeaveNoGapInWhatShows) {
    // A member that goes keeps the place it had, while those after it close up: once more have gone before it, it
    // stands beyond members that are now in sight.
    const char* json = R"({"size": [1000, 1000], "ScrollView": {"content": "Items", "horizontal": true,
        "vertical": false}, "ScrollCulling": {"part": "Card"}, "children": {"Items": {"anchor": "stretch-left",
        "pivot": [0, 0.5], "size": [0, 0], "HorizontalLayoutGroup": {"spacing": 10},
        "ContentSizeFitter": {"width": true}}}})";
    ScrollView& view = ShowList({"row", json, 0});
    const auto& members = Require(view.Content()).Owner().Children();
    const auto hide = [&](int first, int last) {
        for (int member = first; member <= last; ++member) {
            members[member]->SetActive(false);
        }
        Step();
    };
    hide(30, 59);
    hide(0, 19);
    for (const float at : {0.f, 0.002f, 0.004f, 0.006f, 0.01f, 0.02f}) {
        view.SetNormalizedPosition(0, at);
        Step();
        ExpectShownInSight(view, 0, fmt::format("at {}", at));
    }
    view.Owner().DestroyImmediately();
}

} // namespace
} // namespace Core::UI
