/*
 * Turns the gap between a target and the viewport's centre into a scroll position. Distances are
 * measured along one axis in the viewport's space, then divided by the hidden length of the
 * content to give a share of the whole way. ScrollToCenter joins these steps, and sets the result
 * at once or over a tween.
 */
#include "ui/Core.UI/Scrolling/ScrollRectExtensions.h"

#include "engine/canvas/Layout.h"
#include "engine/tween/Tween.h"

namespace Core::UI {
namespace {

int AxisOf(const ScrollView& view) {
    return view.IsHorizontal() ? 0 : 1;
}

float DistanceToCenter(const ScrollView& view, const RectTransform& target) {
    return (view.Viewport().LocalRect().Center() - view.BoundsInViewport(target).Center())[AxisOf(view)];
}

} // namespace

float ScrollRectExtensions::NormalizeScrollDistance(const ScrollView& view, int axis, float distance) {
    const Vec2 hidden =
        (view.Content() ? view.BoundsInViewport(*view.Content()).Size() : Vec2()) - view.Viewport().Size();
    // The third axis is depth, of which rectangles have none.
    const std::array ranges{hidden.x, hidden.y, 0.f};
    // With content 1000 long in a viewport of 400, 600 is hidden, so a distance of 150 gives 0.25.
    const float range = At(ranges, axis);
    return range == 0 ? 0 : distance / range;
}

float ScrollRectExtensions::TestViewport(const ScrollView& view, const RectTransform& target) {
    const float distance = DistanceToCenter(view, target);
    // How far the centres may lie apart while the target still fits: viewport 400 and target 100
    // give 150, so a distance of 200 returns 50, and -200 returns -50.
    const float slack = 0.5f * (view.Viewport().Size() - view.BoundsInViewport(target).Size())[AxisOf(view)];
    if (std::abs(distance) < slack) {
        return 0;
    }
    return distance > 0 ? distance - slack : distance + slack;
}

Task<> ScrollRectExtensions::ScrollToCenter(ScrollView& view, const RectTransform& target, float duration, Ease ease,
                                            CancellationToken token) {
    if (!view.IsHorizontal() && !view.IsVertical()) {
        return {};
    }
    Layout::Settle();
    const int axis = AxisOf(view);
    const float start = view.NormalizedPosition()[axis];
    // The distance is subtracted: from 0.5, with 600 hidden and a distance of -150, the end is
    // 0.75. It is worked out once, so a target that moves during the scroll is not followed.
    const float end = Clamp01(start - NormalizeScrollDistance(view, axis, DistanceToCenter(view, target)));
    if (duration <= 0) {
        view.SetNormalizedPosition(axis, end);
        return {};
    }
    // Over a while, the list moves under a finger that may be aimed at what it showed.
    const auto scroll = [&view, axis](float position) {
        view.SetNormalizedPosition(axis, position);
        view.MarkMoved();
    };
    return Tween::Between(start, end, duration, scroll).SetEase(ease).SetTarget(view).Wait(std::move(token));
}

} // namespace Core::UI
