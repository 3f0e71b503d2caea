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

    /// Of `parent`'s children, only those in `children` are listed from now on, in that order, until
    /// `ListAll`: a long list whose members out of sight show nothing costs the tree only the members in sight. The
    /// list is read each time the tree is made anew, and stays its owner's; whoever changes it calls `Invalidate`.
    void ListOnly(Entity& parent, const std::vector<Ref<Entity>>& children);
    void ListAll(Entity& parent);
    /// The entities that the last listing looked at, for the tests.
    int LastListingVisits() const { return _visits; }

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
    /// The list that stands for the entity's children, or null for all of them.
    const std::vector<Ref<Entity>>* ListedChildren(const Entity& entity) const;
    Roles RolesOf(Component& component);
    bool IsShown(int index) const;
    float AlphaOf(int index) const;
    bool BlocksRaycasts(int index) const;
    void DrawNode(int index, float alpha, std::optional<ClipRect> clip, Batcher& batcher) const;
    bool IsHit(int index, Vec2 worldPoint, Vec2 screenPoint) const;

    std::vector<Node> _nodes;
    std::vector<Ref<Canvas>> _roots;
    std::optional<std::uint64_t> _version;
    int _visits = 0;
    /// By the component's class.
    std::unordered_map<const TypeInfo*, Roles> _roles;
    /// By parent; a few at most.
    std::vector<std::pair<Ref<Entity>, const std::vector<Ref<Entity>>*>> _listedOnly;
};

} // namespace Engine
