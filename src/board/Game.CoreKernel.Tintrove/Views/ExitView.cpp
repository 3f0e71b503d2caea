/*
 * Draws one exit and fits it to the frame. `UpdateView` picks the sprites and sizes them for the
 * level's cells; `AdjustPosition` then places the exit by the rectangles that `LevelView` has
 * worked out, so the level's layout has to be up to date before it. `Show` and `Hide` animate the
 * scale of the root.
 */
#include "board/Game.CoreKernel.Tintrove/Views/ExitView.h"

#include "engine/tween/EntityTweens.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/FreeExitFeatureModel.h"

namespace Game::CoreKernel::TintroveCore {

void ExitView::Describe(Fields& field) {
    field("_root", _root);
    field("_main", _main);
    field("_arrow", _arrow);
    field("_outline", _outline);
    field("_colors", _colors);
    field("_arrows", _arrows);
    field("_freeMain", _freeMain);
    field("_freeArrow", _freeArrow);
    field("_horizontal", _horizontal);
    field("_topExitAbsoluteScale", _topExitAbsoluteScale);
    field("_hideDuration", _hideDuration);
    field("_showDuration", _showDuration);
    field("_outlineSize", _outlineSize);
    field("_baseSortingOrder", _baseSortingOrder);
    Super::Describe(field);
}

void ExitView::UpdateView(const LevelModel& level, const ExitModel& exit) {
    const bool free = exit.HasFeature<FreeExitFeatureModel>();
    _main->SetSprite(free ? _freeMain : At(_colors, exit.Data().Color()));
    _arrow->SetSprite(free ? _freeArrow : At(_arrows, exit.Data().Color()));

    const auto along = [&](float factor) { return _horizontal ? Vec2(factor, 1) : Vec2(1, factor); };
    // The length follows the level's cell size, while the thickness keeps to the fixed scale. An
    // exit of size 3 at a modifier of 0.8 comes out 2.4 sprite lengths long, times `SCALE`.
    const Vec3 scale(along(level.SizeModifier()) * LevelModel::SCALE, 1);
    _main->Owner().SetLocalScale(scale);
    _outline->Owner().SetLocalScale(scale);
    Resize(SpriteSize(*_main) * along(float(exit.Data().Size())));
    UpdateSorting(exit);
}

void ExitView::AdjustPosition(const LevelModel& level, const ExitModel& exit, const LevelView& levelView) {
    if (exit.SideTiles().empty()) {
        _root->SetActive(false);
        return;
    }
    UpdateSorting(exit);
    const Layout& layout = level.GetLayout();
    const Rect& border = levelView.BorderRect();
    const Rect& field = levelView.FieldRect();
    const auto halfOf = [](const SpriteRenderer& rail) { return LevelModel::SCALE * SpriteSize(rail).y / 2; };
    // The centre of the whole run of tiles, which falls between two of them when their number is
    // even.
    const Vec2 middle =
        (layout.TileToPixel(exit.SideTiles().front()) + layout.TileToPixel(exit.SideTiles().back())) / 2.0f;

    if (exit.Direction() == ExitDirection::Top) {
        const float height = border.Max().y - field.Max().y + halfOf(levelView.TopBorder());
        // Keeps the width that `UpdateView` gave it, so that call has to come first.
        Resize({_main->Size().x, height / (LevelModel::SCALE * SpriteSize(*_main).y) + _topExitAbsoluteScale});
        _root->SetPosition(Vec2(middle.x, field.Max().y));
        _arrow->Owner().SetPosition(Vec2(middle.x, border.Max().y));
    } else if (exit.Direction() == ExitDirection::Bottom) {
        _root->SetPosition(Vec2(middle.x, border.y));
    } else {
        // Level with the tops of the blocks that leave through it.
        const float rise = border.y - field.y + halfOf(levelView.BottomBorder());
        // `LevelView` took half the bottom rail's thickness off when it set the border, and `rise`
        // adds it back. What is left is `_fronBlockSizeLength` pixels at the level's scale.
        _root->SetPosition(Vec2(exit.Direction() == ExitDirection::Left ? border.x : border.Max().x, middle.y + rise));
    }
}

Task<> ExitView::Show(CancellationToken token) {
    // Collapses at once, so that each showing grows from nothing; `Hide` starts from whatever
    // scale it finds.
    _root->SetLocalScale(Collapsed());
    return TweenScale(*_root, Vec3(1), _showDuration).Wait(token);
}

Task<> ExitView::Hide(CancellationToken token) {
    return TweenScale(*_root, Collapsed(), _hideDuration).Wait(token);
}

void ExitView::UpdateSorting(const ExitModel& exit) {
    const Tile first = exit.Data().Position();
    // Three orders to a tile hold the outline, the main sprite and the arrow: with a base of 0,
    // tile 2 takes 5, 6 and 7, and tile 3 starts at 8.
    const int order = WrappingAdd(_baseSortingOrder, WrappingMultiply(_horizontal ? first.X : first.Y, 3));
    _outline->SetSortingOrder(WrappingAdd(order, -1));
    _main->SetSortingOrder(order);
    _arrow->SetSortingOrder(WrappingAdd(order, 1));
}

void ExitView::Resize(Vec2 size) {
    _main->SetSize(size);
    _outline->SetSize(size + _outlineSize);
}

} // namespace Game::CoreKernel::TintroveCore
