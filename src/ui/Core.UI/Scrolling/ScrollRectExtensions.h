#pragma once

#include "engine/canvas/ScrollView.h"
#include "engine/tween/Ease.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// Distances are in the viewport's space. Without an axis, it is the horizontal one if the view scrolls that way.
namespace ScrollRectExtensions {

/// As a share of the whole way that the content can go along axis 0 or 1. It is 0 where the content cannot move.
float NormalizeScrollDistance(const ScrollView& view, int axis, float distance);
/// How far the content must move to bring the target wholly into view.
float TestViewport(const ScrollView& view, const RectTransform& target);
/// As near to the centre as the content's ends allow; at once for a duration of 0, which places the list, where a
/// longer scroll moves it under the finger.
Task<> ScrollToCenter(ScrollView& view, const RectTransform& target, float duration, Ease ease,
                      CancellationToken token = {});

} // namespace ScrollRectExtensions

} // namespace Core::UI
