#include "ui/Core.UI/Scrolling/ScrollCulling.h"

#include "engine/canvas/CanvasTree.h"
#include "engine/canvas/Layout.h"
#include "engine/scene/Entity.h"
#include "engine/tasks/FrameLoop.h"

#include <ranges>

namespace Core::UI {

void ScrollCulling::Describe(Fields& field) {
    field("part", _part);
    field("margin", _margin);
    Super::Describe(field);
}

void ScrollCulling::OnEnable() {
    FrameLoop::On(Phase::Layout).Connect(this, &ScrollCulling::Cull);
}

void ScrollCulling::OnDisable() {
    FrameLoop::On(Phase::Layout).Disconnect(this);
    if (const Ref<Entity> list = std::exchange(_listed, {}); list) {
        CanvasTree::Current().ListAll(*list);
    }
}

void ScrollCulling::Show(Entity& member, bool shown, bool& cameIntoSight) const {
    Entity* part = member.Find(_part);
    if (!part && shown) {
        if (auto* builder = member.GetComponent<IBuildsInSight>()) {
            builder->BuildPart(_part);
            cameIntoSight = true;
        }
    } else if (part && part->IsActiveSelf() != shown) {
        part->SetActive(shown);
        cameIntoSight = cameIntoSight || shown;
    }
}

void ScrollCulling::Cull() {
    _looks = 0;
    const ScrollView* scroll = Owner().GetComponent<ScrollView>();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) {
        return;
    }
    // The members out of sight show nothing, so the canvas need only list those in sight.
    if (_listed != &content->Owner()) {
        if (_listed) {
            CanvasTree::Current().ListAll(*_listed);
        }
        _listed = &content->Owner();
        CanvasTree::Current().ListOnly(content->Owner(), _shown);
    }
    // The view, grown by the margin, in the content's own space, where the members' places are plain offsets.
    const std::array<Vec3, 4> corners = scroll->Viewport().WorldCorners();
    const Vec2 first(content->Owner().InverseTransformPoint(corners[0]));
    const Vec2 second(content->Owner().InverseTransformPoint(corners[2]));
    Rect sight = Rect::FromCorners(glm::min(first, second), glm::max(first, second));
    const Vec2 grown = sight.Size() * _margin * Vec2(scroll->IsHorizontal(), scroll->IsVertical());
    sight = Rect::FromCorners(sight.Min() - grown, sight.Max() + grown);

    const auto& members = content->Owner().Children();
    const auto bounds = [&](const Entity& member) {
        ++_looks;
        const RectTransform* rect = member.FindRect();
        const Rect own = rect ? rect->LocalRect() : Rect();
        const Vec2 scale(member.LocalScale());
        const Vec2 at(member.LocalPosition());
        const Vec2 ends[] = {at + own.Min() * scale, at + own.Max() * scale};
        return Rect::FromCorners(glm::min(ends[0], ends[1]), glm::max(ends[0], ends[1]));
    };

    // Along the axis the members that are laid out stand in order, first to last, or last to first for a column from
    // the top or a reversed row: the span in sight is found by halving, from each end. A member switched off keeps
    // the place it last had while those after it close up, so each index is judged by the first member at or after
    // it that is laid out; a run of members switched off is short, as they leave the list when it is filled again.
    const int count = static_cast<int>(members.size());
    const auto laidOut = [&](int index) {
        while (index < count && !(members[index]->IsActiveSelf() && members[index]->FindRect())) {
            ++index;
        }
        return index;
    };
    const auto lastLaidOut = [&] {
        int index = count - 1;
        while (index >= 0 && !(members[index]->IsActiveSelf() && members[index]->FindRect())) {
            --index;
        }
        return index;
    };
    const int axis = scroll->IsHorizontal() ? 0 : 1;
    const int front = laidOut(0);
    const int back = front < count ? lastLaidOut() : front;
    const bool backwards =
        front < back && bounds(*members[front]).Center()[axis] > bounds(*members[back]).Center()[axis];
    // Past the last member laid out, nothing is before the view and nothing reaches it.
    const auto before = [&](int index) {
        index = laidOut(index);
        if (index == count) {
            return false;
        }
        const Rect place = bounds(*members[index]);
        return backwards ? place.Min()[axis] > sight.Max()[axis] : place.Max()[axis] < sight.Min()[axis];
    };
    const auto reached = [&](int index) {
        index = laidOut(index);
        if (index == count) {
            return false;
        }
        const Rect place = bounds(*members[index]);
        return backwards ? place.Max()[axis] >= sight.Min()[axis] : place.Min()[axis] <= sight.Max()[axis];
    };
    const auto all = std::views::iota(0, count);
    const int from = *std::ranges::partition_point(all, before);
    const int to = *std::ranges::partition_point(std::views::iota(from, count), reached);

    std::vector<Ref<Entity>> inSight;
    for (int index = from; index < to; ++index) {
        Entity& member = *members[index];
        if (member.IsActiveSelf() && member.FindRect() && bounds(member).Overlaps(sight)) {
            inSight.emplace_back(member);
        }
    }
    bool cameIntoSight = false;
    for (const Ref<Entity>& member : _shown) {
        if (member && std::ranges::find(inSight, member) == inSight.end()) {
            Show(*member, false, cameIntoSight);
        }
    }
    for (const Ref<Entity>& member : inSight) {
        Show(*member, true, cameIntoSight);
    }
    if (inSight != _shown) {
        CanvasTree::Current().Invalidate();
    }
    _shown = std::move(inSight);
    // What has just come into sight is laid out before it is drawn.
    if (cameIntoSight) {
        Layout::Settle();
    }
}

} // namespace Core::UI
