#pragma once

#include "engine/scene/Component.h"
#include "foundation/Core.Common/AnchorPosition.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// The phones whose notches the admin build can imitate.
BOOST_DEFINE_ENUM_CLASS(SimDevice, None, iPhoneX, iPhoneXsMax, Pixel3XL_LSL, Pixel3XL_LSR)

/// Anchors its rectangle, whose parent fills the screen, to the part that neither a notch nor a registered strip
/// covers.
class SafeArea final : public Component {
    ENGINE_TYPE(SafeArea, Component)

    void Describe(Fields& field) override;

    /// Keeps every panel clear of a strip of `size` pixels along one side; the corners and the centre have no effect.
    /// An id that is registered keeps its first strip.
    static void RegisterUnsafeArea(const std::string& id, AnchorPosition position, int size);
    static void UnregisterUnsafeArea(const std::string& id);

    static SimDevice Sim();
    static void SetSim(SimDevice device);

    /// In pixels.
    static Rect GetSafeArea();

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void ApplySafeArea();

    bool _conformX = true;
    bool _conformY = true;
    Rect _safeArea;
};

/// Keeps a rectangle that stands at the top or the foot of a parent that fills the screen, such as a window's banner,
/// as far in from that edge as its template puts it, measured from where the notch or a registered strip ends. One
/// that stands in the middle, such as a map whose rectangle holds all of its buttons, is moved no further than keeps
/// it clear of the notch and the strips, and of the title that hangs "below" it from the top; where it cannot fit
/// between them, it is drawn smaller, just as much as fits it.
class SafeEdge final : public Component {
    ENGINE_TYPE(SafeEdge, Component)

public:
    void Describe(Fields& field) override;

protected:
    void OnEnable() override { Apply(); }

private:
    void OnUpdate() override { Apply(); }
    void Apply();

    /// Where its template puts it.
    std::optional<Vec2> _home;
    /// From the foot and from the top, in the parent's units; the top's counts the title.
    Vec2 _inset{-1};
    Ref<Entity> _below;
};

/// Steps through the simulated devices. Outside the admin build it removes its entity.
class SafeAreaTest final : public Component {
    ENGINE_TYPE(SafeAreaTest, Component)

    void Describe(Fields& field) override { field("testKey", _testKey); }
    void Expose(Actions& action) override;

    void ToggleSafeArea();

protected:
    void OnCreate() override;

private:
    std::string _testKey = "A";
    std::size_t _index = 0;
};

} // namespace Core::UI
