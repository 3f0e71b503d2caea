/*
 * Flattens the entities of the canvases into one array, where each node is followed by its
 * descendants up to its end, and draws and hit-tests from that array. IndexOf brings the array up
 * to date before it answers, and drawing and casting both start with it, so the private walks take
 * a fresh list for granted. A canvas that sorts itself is a border: drawing jumps over it, and the
 * walk up through masks and filters stops there. In the layout phase, the roots are fitted before
 * the layout is settled.
 */
#include "engine/canvas/CanvasTree.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/Masks.h"
#include "engine/render/Enabled.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/FrameLoop.h"

namespace Engine {
namespace {

bool IsOn(const Component* component) {
    return component && component->IsEnabled();
}

// The role bit comes from a dynamic_cast on the component's class, which is what makes the
// static_cast here valid. A later component with the same role replaces an earlier one in the
// slot.
template <class T>
bool Take(T*& slot, Component& component, CanvasTree::Roles roles, CanvasTree::Roles role) {
    if (!(roles & role)) {
        return false;
    }
    slot = static_cast<T*>(&component);
    return true;
}

template <class T>
CanvasTree::Roles RoleIf(Component& component, CanvasTree::Roles role) {
    return dynamic_cast<T*>(&component) ? role : 0;
}

// Areas intersect, and the larger softness wins in each direction. The mask's softness is scaled
// to the world, without sign so that mirroring does no harm: 4 at a scale of (-2, 1) becomes (8,
// 4).
ClipRect Narrow(const std::optional<ClipRect>& outer, const RectMask& mask) {
    const ClipRect inner{mask.Area(), mask.Softness * glm::abs(Vec2(mask.Owner().WorldScale()))};
    return outer ? ClipRect{outer->Area.Intersection(inner.Area), glm::max(outer->Softness, inner.Softness)} : inner;
}

} // namespace

// A group of 0.5 under an inherited 0.5 gives 0.25, or 0.5 if it ignores its parents. A disabled
// group hands on what it inherits.
float CanvasTree::Node::Alpha(float inherited) const {
    return IsOn(group) ? Clamp01(group->Alpha()) * (group->IgnoresParents() ? 1 : inherited) : inherited;
}

// A mask lets hits through by its graphic's rectangle and hit margin, not by the shape that the
// graphic draws.
bool CanvasTree::Node::LetsHit(Vec2 worldPoint) const {
    return (!IsOn(clip) || clip->Area().Contains(worldPoint)) &&
           (!IsOn(mask) || !graphic || graphic->Covers(worldPoint));
}

CanvasTree& CanvasTree::Current() {
    return PerRun<CanvasTree>();
}

CanvasTree::CanvasTree() {
    // Roots come first, because the layout below them shares out the size that fitting gives them.
    FrameLoop::On(Phase::Layout).Connect([this] {
        FitRoots();
        Layout::Settle();
    });
}

// The index holds only until the next listing. It is negative for an enabled canvas that the
// listing did not reach.
int CanvasTree::IndexOf(const Canvas& canvas) {
    Refresh();
    return canvas._node;
}

bool CanvasTree::DrawsItself(const Canvas& canvas) {
    const int index = IndexOf(canvas);
    return index >= 0 && _nodes[index].SortsItself() && IsShown(index);
}

// The canvas must be in the tree, which DrawsItself checks. Alpha is gathered from the nodes
// above, but the clip starts out empty, so an outer rectangle mask does not reach a canvas that
// sorts itself.
void CanvasTree::Draw(const Canvas& canvas, Batcher& batcher) {
    const int index = IndexOf(canvas);
    DrawNode(index, AlphaOf(_nodes[index].parent), std::nullopt, batcher);
}

void CanvasTree::Cast(const Canvas& canvas, Vec2 screenPoint, Raycaster& caster, std::vector<RaycastHit>& hits) {
    const int first = IndexOf(canvas);
    if (first < 0 || !IsShown(first)) {
        return;
    }
    int sorter = first;
    // A root sorts itself, so this ends there at the latest. The hits then carry the sort key of
    // the canvas that they are drawn with.
    while (!_nodes[sorter].SortsItself()) {
        sorter = _nodes[sorter].parent;
    }
    const Vec2 worldPoint = canvas.ScreenToWorld(screenPoint);
    for (int index = first; index < _nodes[first].end; ++index) {
        const Node& node = _nodes[index];
        if (node.canvas && index != first) {
            // Jumps over the nested canvas and all below it, even if it is disabled: with an end
            // of 9, the index becomes 8 and the loop moves it to 9. This is also why one IsShown
            // check on the first node is enough.
            index = node.end - 1;
        } else if (IsHit(index, worldPoint, screenPoint)) {
            hits.push_back({node.entity, caster, canvas.GetCamera(), _nodes[sorter].canvas->GetSortKey(), index});
        }
    }
}

void CanvasTree::FitRoots() {
    Refresh();
    // By index: a resized rectangle calls into the game, which may change the list.
    for (std::size_t i = 0; i < _roots.size(); ++i) {
        if (const auto root = _roots[i].Lock()) {
            root->Fit();
        }
    }
}

void CanvasTree::Refresh() {
    const std::uint64_t version = Scene::Current().StructureVersion();
    // After Invalidate the stored version is empty and equals no number, so the list is made anew
    // even if the scene's structure is the same.
    if (std::exchange(_version, version) == version) {
        return;
    }
    _nodes.clear();
    _roots.clear();
    _visits = 0;
    for (const Ref<Canvas>& canvas : Enabled<Canvas>::All()) {
        // All are reset before any is listed, because Add writes the index of each canvas that it
        // meets. The next loop can then tell which ones have been reached already.
        canvas->_node = -1;
    }
    for (const Ref<Canvas>& canvas : Enabled<Canvas>::All()) {
        if (canvas->_node < 0 && &canvas->Root() == canvas.Get()) {
            _roots.push_back(canvas);
            Add(canvas->Owner(), -1);
        }
    }
}

void CanvasTree::ListOnly(Entity& parent, const std::vector<Ref<Entity>>& children) {
    // Removes an earlier entry for the same parent, so that there is at most one, and invalidates
    // the list.
    ListAll(parent);
    // Only the list's address is kept, so the vector must stay where it is until ListAll.
    _listedOnly.emplace_back(parent, &children);
}

void CanvasTree::ListAll(Entity& parent) {
    std::erase_if(_listedOnly, [&](const auto& entry) { return !entry.first || entry.first == &parent; });
    Invalidate();
}

const std::vector<Ref<Entity>>* CanvasTree::ListedChildren(const Entity& entity) const {
    for (const auto& [parent, children] : _listedOnly) {
        if (parent == &entity) {
            return children;
        }
    }
    return nullptr;
}

CanvasTree::Roles CanvasTree::RolesOf(Component& component) {
    // The casts run once for each class, and a class without a role is remembered as 0.
    const auto [known, added] = _roles.try_emplace(&component.GetType());
    if (added) {
        known->second = RoleIf<Graphic>(component, GraphicRole) | RoleIf<Canvas>(component, CanvasRole) |
                        RoleIf<CanvasGroup>(component, GroupRole) | RoleIf<RectMask>(component, ClipRole) |
                        RoleIf<Mask>(component, MaskRole);
    }
    return known->second;
}

void CanvasTree::Add(Entity& entity, int parent) {
    ++_visits;
    const int index = static_cast<int>(_nodes.size());
    Node node{.entity = &entity, .parent = parent};
    bool matters = false;
    for (const auto& component : entity.Components()) {
        if (component.get() == entity.FindRect()) {
            continue;
        }
        // The first of these that a component is decides, as each kind is known by its class.
        Component& one = *component;
        const Roles roles = RolesOf(one);
        std::ignore = Take(node.graphic, one, roles, GraphicRole) || Take(node.canvas, one, roles, CanvasRole) ||
                      Take(node.group, one, roles, GroupRole) || Take(node.clip, one, roles, ClipRole) ||
                      Take(node.mask, one, roles, MaskRole);
        matters = matters || roles != 0;
    }
    if (node.canvas) {
        // A canvas counts as a role, so its node is never taken out again below and this index
        // stays right.
        node.canvas->_node = index;
    }
    // Goes in before its children, so that a parent precedes its descendants.
    _nodes.push_back(node);
    if (const auto* listed = _listedOnly.empty() ? nullptr : ListedChildren(entity)) {
        for (const Ref<Entity>& child : *listed) {
            // The list belongs to someone else, so entries that are gone, inactive or now under
            // another parent are skipped.
            if (child && child->Parent() == &entity && child->IsActiveInHierarchy()) {
                Add(*child, index);
            }
        }
    } else {
        for (const auto& child : entity.Children()) {
            if (child->IsActiveInHierarchy()) {
                Add(*child, index);
            }
        }
    }
    // Written through the array, since the local node is only a copy and adding children may have
    // moved the elements.
    _nodes[index].end = static_cast<int>(_nodes.size());
    // An entity that neither draws, clips, fades nor is hit, and has nothing under it that does, is left out, so that
    // a long list's entries that show nothing cost no frame.
    if (!matters && _nodes[index].end == index + 1) {
        // Children are dropped before their parent is looked at, so a chain of plain entities
        // disappears from the bottom up.
        _nodes.pop_back();
    }
}

bool CanvasTree::IsShown(int index) const {
    return index < 0 || (!_nodes[index].IsHidden() && IsShown(_nodes[index].parent));
}

float CanvasTree::AlphaOf(int index) const {
    return index < 0 ? 1 : _nodes[index].Alpha(AlphaOf(_nodes[index].parent));
}

bool CanvasTree::BlocksRaycasts(int index) const {
    const Node& node = _nodes[index];
    // The nearest enabled group that lets the pointer through or ignores its parents has the last
    // word. Otherwise the walk goes on up to a node that sorts itself, so groups above that node
    // do not count here, though their alpha does.
    if (IsOn(node.group) && (!node.group->BlocksRaycasts() || node.group->IgnoresParents())) {
        return node.group->BlocksRaycasts();
    }
    return node.SortsItself() || BlocksRaycasts(node.parent);
}

void CanvasTree::DrawNode(int index, float alpha, std::optional<ClipRect> clip, Batcher& batcher) const {
    const Node& node = _nodes[index];
    alpha = node.Alpha(alpha);
    if (node.IsHidden()) {
        return;
    }
    const bool masks = IsOn(node.graphic) && IsOn(node.mask);
    // At an alpha of 0 only this graphic is skipped. The children are still visited, as a group
    // below may ignore its parents and be visible.
    if (alpha > 0 && IsOn(node.graphic) && (!masks || node.mask->ShowsGraphic)) {
        DrawState state = node.graphic->BaseState();
        state.Tint = node.graphic->GetColor() * Color{1, 1, 1, alpha};
        state.Clip = clip;
        node.graphic->Draw(batcher, state);
    }
    if (IsOn(node.clip)) {
        // Narrowed after the node's own graphic is drawn, so the clip applies only to what is
        // below.
        clip = Narrow(clip, *node.clip);
    }
    if (masks) {
        batcher.PushMask(node.graphic->GetMesh(), node.graphic->BaseState());
    }
    // Stepping from end to end visits the direct children alone. Those that sort themselves are
    // left to their own call of Draw.
    for (int child = index + 1; child < node.end; child = _nodes[child].end) {
        if (!_nodes[child].SortsItself()) {
            DrawNode(child, alpha, clip, batcher);
        }
    }
    // Every push needs this pop, so nothing between the two may return early.
    if (masks) {
        batcher.PopMask(node.graphic->GetMesh(), node.graphic->BaseState());
    }
}

bool CanvasTree::IsHit(int index, Vec2 worldPoint, Vec2 screenPoint) const {
    const Graphic* graphic = _nodes[index].graphic;
    if (!IsOn(graphic) || !graphic->IsRaycastTarget() || !graphic->Covers(worldPoint) || !BlocksRaycasts(index)) {
        return false;
    }
    const auto lets = [&](const Ref<IRaycastFilter>& filter) {
        return !filter.As<Component>()->IsEnabled() || filter->LetsHit(screenPoint);
    };
    // Goes up from the graphic to the canvas that sorts it, that node included. Each one's clip,
    // mask and enabled filters must let the point through.
    for (const Node* node = &_nodes[index];; node = &_nodes[node->parent]) {
        if (!node->LetsHit(worldPoint) || !std::ranges::all_of(node->entity->GetComponents<IRaycastFilter>(), lets)) {
            return false;
        }
        if (node->SortsItself()) {
            return true;
        }
    }
}

} // namespace Engine
