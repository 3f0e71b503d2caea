#pragma once

#include "engine/canvas/CanvasScaler.h"
#include "engine/tween/Curve.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// A scaler whose match between width and height follows, on phones, a curve of the short side over the long one.
/// Without a curve a phone keeps the reference's width.
class CanvasScalerCurve final : public CanvasScaler {
    ENGINE_TYPE(CanvasScalerCurve, CanvasScaler)

    CanvasScalerCurve() { Mode = ScreenMatch::WidthOrHeight; }

    void Describe(Fields& field) override;

    /// A tablet has the fixed match.
    bool IsTablet = false;

protected:
    float MatchFor(Vec2 screenSize) const override;

private:
    Curve _animationCurve;
};

/// Tells its canvases, once, whether the screen is a tablet's: wider than half its height.
class AutoTabletScaler final : public Component {
    ENGINE_TYPE(AutoTabletScaler, Component)

    void Describe(Fields& field) override;

protected:
    void OnCreate() override;

private:
    std::vector<Ref<CanvasScalerCurve>> _canvases;
    float _matchWidthOrHeight = 0.75f;
    float _matchWidthOrHeightTablet = 1;
};

} // namespace Core::UI
