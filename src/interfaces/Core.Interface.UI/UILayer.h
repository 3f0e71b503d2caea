/*
 * Names the places where interface is drawn: the canvases of a scene as an enum, and the finer
 * sorting layers as strings with their drawing order.
 */
#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// A scene's canvases. Each value is the entity layer of the canvas that serves it.
enum class UILayer { None = -1, Gameplay = 3, UI = 5, Overlay = 10 };
// The macro sees only what is listed here, so a new enumerator has to be added by hand.
BOOST_DESCRIBE_ENUM(UILayer, None, Gameplay, UI, Overlay)

struct UISortingLayer {
    // A new name also needs its place in `LAYERS`, where position alone gives the order: `UI` is
    // at index 8, unrelated to the 5 of `UILayer::UI`.
    static constexpr std::string_view Default = "Default";
    static constexpr std::string_view Background = "Background";
    static constexpr std::string_view Middleground = "Middleground";
    static constexpr std::string_view Foreground = "Foreground";
    static constexpr std::string_view HUDUnderground = "HUDUnderground";
    static constexpr std::string_view HUD = "HUD";
    static constexpr std::string_view HUDForeground = "HUDForeground";
    static constexpr std::string_view UIUnderground = "UIUnderground";
    static constexpr std::string_view UI = "UI";
    static constexpr std::string_view UIForeground = "UIForeground";
    static constexpr std::string_view UIOverlay = "UIOverlay";

    /// Back to front.
    static constexpr std::array LAYERS{Default,       Background,    Middleground, Foreground,   HUDUnderground, HUD,
                                       HUDForeground, UIUnderground, UI,           UIForeground, UIOverlay};
};

} // namespace Core::UI
