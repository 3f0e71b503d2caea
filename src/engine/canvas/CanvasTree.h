#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/input/Raycaster.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Mask;
class RectMask;

/// The active entities of all canvases in drawing order, with the components that matter to drawing and hits. It is
/// listed anew only when the scene's structure changes, so a frame searches for no component.
class CanvasTree {
public:
    static CanvasTree& Current();
    CanvasTree();

    void Invalidate() { _version.reset(); }

    /// What a kind of component is to the tree, one bit for each.
    using Roles = std::uint8_t;
    static constexpr Roles GraphicRole = 1;
    static constexpr Roles CanvasRole = 2;
    static constexpr Roles GroupRole = 4;
    static constexpr Roles ClipRole = 8;
    static constexpr Roles MaskRole = 16;

    int IndexOf(const Canvas& canvas);
    /// Whether it is a root or overrides the sorting, and no canvas above it is disabled.
    bool DrawsItself(const Canvas& canvas);
    void Draw(const Canvas& canvas, Batcher& batcher);
    /// Appends the graphics at a screen point whose nearest canvas is this one.
    void Cast(const Canvas& canvas, Vec2 screenPoint, Raycaster& caster, std::vector<RaycastHit>& hits);

private:
    /// Its pointers hold until the structure changes.
    struct Node {
        Entity* entity = nullptr;
        int parent = -1;
        /// One past its last descendant.
        int end = 0;
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        RectMask* clip = nullptr;
        Mask* mask = nullptr;

        bool IsHidden() const { return canvas && !canvas->IsEnabled(); }
        bool SortsItself() const { return parent < 0 || (canvas && canvas->OverridesSorting()); }
        /// Given that of its parent.
        float Alpha(float inherited) const;
        bool LetsHit(Vec2 worldPoint) const;
    };

    void FitRoots();
    void Refresh();
    void Add(Entity& entity, int parent);
    Roles RolesOf(Component& component);
    bool IsShown(int index) const;
    float AlphaOf(int index) const;
    bool BlocksRaycasts(int index) const;
    void DrawNode(int index, float alpha, std::optional<ClipRect> clip, Batcher& batcher) const;
    bool IsHit(int index, Vec2 worldPoint, Vec2 screenPoint) const;

    std::vector<Node> _nodes;
    std::vector<Ref<Canvas>> _roots;
    std::optional<std::uint64_t> _version;
    /// By the component's class.
    std::unordered_map<const TypeInfo*, Roles> _roles;
};

} // namespace Engine
