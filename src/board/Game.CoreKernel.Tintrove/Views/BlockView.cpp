/*
 * Shows a block from the moment it is dressed for its model until it shrinks or flies away.
 * `SetSkinAndFigure` has to come first, because the materials, sprites and geometry are read from
 * the config and form that it stores. `_selected` ties a drag together: it decides the material
 * and the sorting, and has the late update record where the block is drawn, so that `_look` can
 * glide to its place after release. `SafeView` keeps its own picture and adds a counter.
 */
#include "board/Game.CoreKernel.Tintrove/Views/BlockView.h"

#include "board/Game.CoreKernel.Tintrove/Config/ViewConfig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tasks/FrameLoop.h"
#include "engine/tween/EntityTweens.h"
#include "kernel/Game.CoreKernel.Tintrove/Models/LevelModel.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

constexpr int OrderInFlight = 10000;
constexpr float SettleSeconds = 0.1f;

} // namespace

void BlockView::Describe(Fields& field) {
    field("_parts", _parts);
    field("_look", _look);
    field("_merged", _merged);
    field("_shadow", _shadow);
    field("_outline", _outline);
    field("_baseEdgeRadius", _baseEdgeRadius);
    field("_speedCurve", _speedCurve);
    Super::Describe(field);
}

void BlockView::SetSkinAndFigure(const GameplayConfig& gameplayConfig, ViewConfig& viewConfig,
                                 const BlockModel& model) {
    _viewConfig = viewConfig;
    _model = Share(&model);
    _form = gameplayConfig.GetFigure(model.Data().Figure()).GetRotation(model.Data().Rotation());
    IsDestroying = false;
    BlockHorizontalMove = false;
    // A view used again would otherwise glide in from where its last block was let go.
    _heldAt.reset();
    ShowSelected(false);
    _merged->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    _shadow->SetMaskInteraction(MaskInteraction::None);
    _shadow->SetSortingLayer(GAMEPLAY_FOREGROUND);
    ShowFigure(model.Data());
}

void BlockView::Reset() {
    _body = Owner().GetOrAddComponent<Body>();
    _body->SetType(BodyType::Static);
    ShowSelected(false);
}

void BlockView::RemoveBody() {
    if (Body* body = Owner().GetComponent<Body>()) {
        body->DestroyImmediately();
    }
}

void BlockView::OnScaleUpdated() {
    // Inactive parts are included because a later figure may activate them. At scale 0.5 a base
    // radius of 0.18 becomes 0.09.
    for (const auto& collider : Owner().GetComponentsInChildren<BoxCollider>(Search::IncludeInactive)) {
        collider->SetEdgeRadius(_baseEdgeRadius * Owner().LocalScale().x);
    }
}

void BlockView::UpdateSorting(Tile center) {
    // With the longest row at index 1 and `center.Y` at -2, the block gets 3 * 100 = 300, or 302
    // while held. Lower blocks get higher orders and so are drawn over those above them.
    const int rowsDown = WrappingSubtract(LongestRow(), center.Y);
    SetSorting(GAMEPLAY_FOREGROUND, WrappingAdd(WrappingMultiply(rowsDown, OrderPerRow), _selected ? 2 : 0));
}

void BlockView::UpdateSorting(const LevelModel& level) {
    UpdateSorting(level.GetLayout().VectorToTile(Position()));
}

void BlockView::PushTo(Vec2 target, float maxSpeed) {
    if (BlockHorizontalMove) {
        target.x = _body->Position().x;
    }
    Push(*_body, _speedCurve, target, maxSpeed);
}

void BlockView::Select(Tile center) {
    ShowSelected(true);
    UpdateSorting(center);
    // `UpdateSorting` has already added 2 for the held block, so a resting order of 300 becomes
    // 303 here, with the outline at 302.
    SetSorting(GAMEPLAY_FOREGROUND, _merged->SortingOrder() + 1);
    if (_body) {
        _body->SetType(BodyType::Dynamic);
    }
}

void BlockView::Deselect(Tile center) {
    if (!_selected) {
        return;
    }
    ShowSelected(false);
    // Needs `_selected` cleared first, or the order would keep the 2 added for a held block.
    UpdateSorting(center);
    if (_body) {
        _body->SetVelocity({});
        _body->SetType(BodyType::Static);
    }
}

void BlockView::PrepareToExit() {
    _shadow->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
}

void BlockView::PrepareToFly() {
    SetSorting(HUD_UNDERGROUND, OrderInFlight);
    // `SetSorting` leaves the shadow's layer alone, so it is set here. `SetSkinAndFigure` puts
    // this layer and the masks back when the view is used again.
    _shadow->SetSortingLayer(HUD_UNDERGROUND);
    _merged->SetMaskInteraction(MaskInteraction::None);
    _shadow->SetMaskInteraction(MaskInteraction::None);
}

Routine BlockView::Downscale(float duration) {
    const Vec3 pivot(GetCenter(), 0);
    // The offset from the pivot as it would be at scale 1, so the current scale must not be zero.
    // Each step multiplies it by the new scale, which draws the origin in towards the pivot.
    const Vec3 arm = (Owner().LocalPosition() - pivot) / Owner().LocalScale().x;
    const auto apply = [&](float scale) {
        Owner().SetLocalScale(scale);
        Owner().SetLocalPosition(pivot + arm * scale);
    };
    // A duration of 0.4 in steps of 0.1 shows scales 1, 0.75, 0.5 and 0.25; a duration of zero
    // goes straight to the final 0.
    for (float left = duration; left > 0; left -= Time::Delta()) {
        apply(left / duration);
        co_yield NextStep;
    }
    apply(0);
}

Vec2 BlockView::GetCenter(Vec2 offset) const {
    const std::vector<Vec3> parts = ActivePartPositions();
    if (IsCompact() || parts.empty()) {
        return GetWorldBounds().Center() + offset;
    }
    const auto reach = [&](Vec3 from) {
        float farthest = 0;
        for (const Vec3& part : parts) {
            farthest = std::max(farthest, glm::distance(from, part));
        }
        return farthest;
    };
    // Picks the part whose farthest fellow is nearest. In an L of three cells down and one beside
    // the last, the second cell is about 1.41 cells from its farthest, the others 2 or more, so
    // the second wins. Ties go to the earlier part.
    return Vec2(std::ranges::min(parts, {}, reach)) + offset;
}

Rect BlockView::GetWorldCells() const {
    const std::vector<Rect> cells = GetWorldCellRects();
    if (cells.empty()) {
        return GetWorldBounds();
    }
    Rect bounds = cells.front();
    for (const Rect& cell : cells) {
        bounds = bounds.Union(cell);
    }
    return bounds;
}

std::vector<Rect> BlockView::GetWorldCellRects() const {
    // A part stands in the middle of its cell, and the parts lie a cell apart, active or not.
    const Vec2 half = glm::abs(Vec2(_parts[1]->LocalPosition() - _parts[0]->LocalPosition()).x) * Vec2(0.5f);
    std::vector<Rect> cells;
    for (const Ref<Entity>& part : _parts) {
        // Asks for the part's own flag, so a view hidden by a parent still reports its cells,
        // while `ActivePartPositions` returns none.
        if (part->IsActiveSelf()) {
            const Vec2 low = part->TransformPoint(Vec3(-half, 0));
            const Vec2 high = part->TransformPoint(Vec3(half, 0));
            cells.push_back(Rect::FromCorners(glm::min(low, high), glm::max(low, high)));
        }
    }
    return cells;
}

std::vector<Vec3> BlockView::ActivePartPositions() const {
    std::vector<Vec3> positions;
    for (const Ref<Entity>& part : _parts) {
        if (part->IsActiveInHierarchy()) {
            positions.push_back(part->Position());
        }
    }
    return positions;
}

const ViewConfig& BlockView::GetViewConfig() const {
    return *_viewConfig;
}

void BlockView::ShowFigure(const BlockData& data) {
    _merged->SetSprite(_viewConfig->GetSkin(data.Skin()).SpriteOf(data));
    _shadow->SetSprite(Require(_viewConfig->Shadows).SpriteOf(data));
    _outline->SetSprite(Require(_viewConfig->Outlines).SpriteOf(data));
    const FigureMap map = _form.Map();
    for (int i = 0; i < Side * Side; ++i) {
        _parts[i]->SetActive(map[i % Side][i / Side]);
    }
}

void BlockView::OnUpdate() {
    // Runs in the first update after release. The view may have snapped to a cell by then, so its
    // look goes back to where it was last drawn and glides to the origin from there. The exchange
    // empties `_heldAt`, so each release starts one glide.
    if (_heldAt && !_selected) {
        _look->SetPosition(*std::exchange(_heldAt, std::nullopt));
        Tween::KillOf(_look.Get());
        TweenLocalPosition(*_look, {}, SettleSeconds);
    }
}

void BlockView::OnLateUpdate() {
    if (_selected) {
        _heldAt = ShownPosition();
    }
}

void BlockView::ShowSelected(bool selected) {
    _selected = selected;
    _merged->SetMaterial(selected ? _viewConfig->OutlineBlockMaterial : _viewConfig->BaseBlockMaterial);
    _outline->Owner().SetActive(selected);
}

void BlockView::SetSorting(std::string_view layer, int order) {
    _merged->SetSortingLayer(layer);
    _merged->SetSortingOrder(order);
    _outline->SetSortingOrder(WrappingSubtract(order, 1));
}

Vec2i BlockView::Extent() const {
    Vec2i extent;
    for (const Tile& cell : _form.Cells()) {
        extent = glm::max(extent, cell.ToVector2Int() + 1);
    }
    return extent;
}

int BlockView::LongestRow() const {
    std::array<int, Side> lengths{};
    for (const Tile& cell : _form.Cells()) {
        ++lengths[cell.Y];
    }
    // Of equally long rows the first, nearest the top, is taken.
    return int(std::ranges::max_element(lengths) - lengths.begin());
}

bool BlockView::IsCompact() const {
    const Vec2i extent = Extent();
    const FigureMap map = _form.Map();
    const bool hasSquare = map[0][0] && map[1][0] && map[0][1] && map[1][1];
    // Compact are figures of one or two cells, those that span the full limit both ways, and those
    // two wide whose top left four cells are filled.
    return extent.x * extent.y <= 2 || extent == Vec2i(Side) || (extent.x == 2 && hasSquare);
}

void SafeView::Describe(Fields& field) {
    field("_counterText", _counterText);
    Super::Describe(field);
}

void SafeView::UpdateCounter(const LayerModel& layer) {
    // The safe itself is left out: five blocks with one safe among them show 4.
    const auto isOrdinary = [](const auto& entry) { return !Is<SafeModel>(*entry.second); };
    _counterText->SetText(std::to_string(std::ranges::count_if(layer.Blocks(), isOrdinary)));
}

} // namespace Game::CoreKernel::TintroveCore
