#include "ui/Core.UI/Scrolling/ScrollCulling.h"

#include "engine/canvas/Layout.h"
#include "engine/scene/Entity.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/FrameLoop.h"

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
}

void ScrollCulling::Cull() {
    const ScrollView* scroll = Owner().GetComponent<ScrollView>();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) {
        return;
    }
    // The view, grown by the margin, in the content's own space, where the members' places are plain offsets.
    const std::array<Vec3, 4> corners = scroll->Viewport().WorldCorners();
    const Vec2 first(content->Owner().InverseTransformPoint(corners[0]));
    const Vec2 second(content->Owner().InverseTransformPoint(corners[2]));
    Rect sight = Rect::FromCorners(glm::min(first, second), glm::max(first, second));
    const Vec2 grown = sight.Size() * _margin * Vec2(scroll->IsHorizontal(), scroll->IsVertical());
    sight = Rect::FromCorners(sight.Min() - grown, sight.Max() + grown);

    // The members move only with the scene's structure, or with the content, which moves the view over it.
    const std::uint64_t version = Scene::Current().StructureVersion();
    if (sight == _lastSight && version == _lastVersion) {
        return;
    }

    bool shown = false;
    for (const auto& member : content->Owner().Children()) {
        Entity* part = member->IsActiveSelf() ? member->Find(_part) : nullptr;
        const RectTransform* rect = member->FindRect();
        if (!part || !rect) {
            continue;
        }
        const Vec2 scale(member->LocalScale());
        const Vec2 at(member->LocalPosition());
        const Vec2 ends[] = {at + rect->LocalRect().Min() * scale, at + rect->LocalRect().Max() * scale};
        const bool inSight = Rect::FromCorners(glm::min(ends[0], ends[1]), glm::max(ends[0], ends[1])).Overlaps(sight);
        if (part->IsActiveSelf() != inSight) {
            part->SetActive(inSight);
            shown = shown || inSight;
        }
    }
    // What has just come into sight is laid out before it is drawn.
    if (shown) {
        Layout::Settle();
    }
    _lastSight = sight;
    _lastVersion = Scene::Current().StructureVersion();
}

} // namespace Core::UI
