/*
 * Chooses how far a canvas matches screen width or height. On creation `AutoTabletScaler` gives
 * its scalers the tablet flag and a match; `MatchFor` returns that match on a tablet and evaluates
 * the curve otherwise.
 */
#include "ui/Core.UI/Screen/CanvasScalerCurve.h"

#include "ui/Core.UI/Screen/ScreenAspect.h"

namespace Core::UI {

void CanvasScalerCurve::Describe(Fields& field) {
    field("curve", _animationCurve);
    Super::Describe(field);
}

float CanvasScalerCurve::MatchFor(Vec2 screenSize) const {
    // Turning the device changes nothing: 1125 by 2436 and 2436 by 1125 both give about 0.46.
    const float shortOverLong = std::min(screenSize.x, screenSize.y) / std::max(screenSize.x, screenSize.y);
    return IsTablet ? Match : _animationCurve.Evaluate(shortOverLong);
}

void AutoTabletScaler::Describe(Fields& field) {
    field("canvases", _canvases);
    field("match", _matchWidthOrHeight);
    field("tabletMatch", _matchWidthOrHeightTablet);
}

void AutoTabletScaler::OnCreate() {
    const bool tablet = ScreenAspect() > 0.5f;
    for (const Ref<CanvasScalerCurve>& scaler : _canvases) {
        scaler->IsTablet = tablet;
        scaler->Match = tablet ? _matchWidthOrHeightTablet : _matchWidthOrHeight;
    }
}

} // namespace Core::UI
