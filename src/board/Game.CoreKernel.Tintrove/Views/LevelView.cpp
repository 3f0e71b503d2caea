/*
 * Fits the level's frame to the screen and places its pieces around the field. `UpdateLayout`
 * turns a size in cells into a cell scale, which it hands to the level model, and into three
 * rectangles: the field, the border and the part inside the border. The placing methods work from
 * these, and exits read them too. `Initialize` must have supplied the level model before the first
 * layout. Apart from that, the view plays the layer switch, shakes the camera and reports its
 * areas on screen.
 */
#include "board/Game.CoreKernel.Tintrove/Views/LevelView.h"

#include "board/Game.CoreKernel.AnimationsGraph/Motion/Interpolation.h"
#include "board/Game.CoreKernel.Tintrove/Views/ExitView.h"
#include "engine/render/Mesh.h"
#include "engine/tasks/FrameLoop.h"
#include "ui/Core.UI/Tooltips/LiveArea.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

constexpr float Scale = LevelModel::SCALE;
constexpr float PixelsPerUnit = 100;
/// Of the screen's width.
constexpr float WidestShare = 0.8f;

// Changes the renderer's size and leaves the entity's scale alone, whereas `PlaceScaled` stretches
// the entity together with its children.
void PlaceSized(SpriteRenderer& piece, Vec2 position, Vec2 size) {
    piece.Owner().SetLocalPosition(position);
    piece.SetSize(size);
}

void PlaceScaled(Entity& piece, Vec2 position, Vec2 scale) {
    piece.SetLocalPosition(position);
    piece.SetLocalScale(Vec3(scale, 1));
}

} // namespace

// The sprite's own size, before the renderer's size or the entity's scale is applied. The renderer
// must have a sprite.
Vec2 SpriteSize(const SpriteRenderer& renderer) {
    return Require(renderer.GetSprite()).Bounds().Size();
}

void LevelView::Describe(Fields& field) {
    field("_shakeDuration", _shakeDuration);
    field("_shakeStrength", _shakeStrength);
    field("_samples", _samples);
    field("_layoutOriginOffset", _layoutOriginOffset);
    field("_tolerantRectSize", _tolerantRectSize);
    field("_horizontalBordersSizeModifier", _horizontalBordersSizeModifier);
    field("_verticalBordersSizeModifier", _verticalBordersSizeModifier);
    field("_sideBorderFieldOffset", _sideBorderFieldOffset);
    field("_blockSize", _blockSize);
    field("_fronBlockSizeLength", _fronBlockSizeLength);
    field("_cellSize", _cellSize);
    field("_absoluteMaskTopOffset", _absoluteMaskTopOffset);
    field("_absoluteMaskBottomOffset", _absoluteMaskBottomOffset);
    field("_sideShadowOffset", _sideShadowOffset);
    field("_innerLeftShadowOffset", _innerLeftShadowOffset);
    field("_innerTopShadowOffset", _innerTopShadowOffset);
    field("_switchLayerSfx", _switchLayerSfx);
    DescribePieces(field);
    Super::Describe(field);
}

void LevelView::Inject(Injector& in) {
    in(_cameraGameplay, "CameraGameplay");
    in(_audioManager);
}

// The order matters: the rectangles come first, and the shadows are measured from the front piece,
// which `PlaceBorders` has to have placed and scaled.
void LevelView::UpdateLayout(Vec2i size) {
    CalculateCellSize(size);
    PlaceBorders();
    PlaceCovers();
    PlaceShadows();
}

void LevelView::SwitchLayer() {
    _animator->SetTrigger(SWITCH_TRIGGER);
    _audioManager->PlaySound(_switchLayerSfx);
}

void LevelView::Shake() {
    // A second shake would take the displaced camera for its resting place and leave it there, so
    // calls during a shake are dropped.
    if (!_isShaking) {
        RunShake().Forget();
    }
}

void LevelView::DescribePieces(Fields& field) {
    field("_root", _root);
    field("_fieldRoot", _fieldRoot);
    field("_backgroundRoot", _backgroundRoot);
    field("_fieldMask", _fieldMask);
    field("_bottomBorder", _bottomBorder);
    field("_topBorder", _topBorder);
    field("_leftBorder", _leftBorder);
    field("_rightBorder", _rightBorder);
    field("_leftTopCorner", _leftTopCorner);
    field("_leftBottomCorner", _leftBottomCorner);
    field("_rightTopCorner", _rightTopCorner);
    field("_rightBottomCorner", _rightBottomCorner);
    field("_back", _back);
    field("_film", _film);
    field("_filmTop", _filmTop);
    field("_front", _front);
    field("_sideShadow", _sideShadow);
    field("_innerLeftShadow", _innerLeftShadow);
    field("_innerTopShadow", _innerTopShadow);
    field("_animator", _animator);
}

float LevelView::FitWidth(Vec2i size) const {
    const float visible = 2 * _cameraGameplay->OrthographicSize() * _cameraGameplay->Aspect();
    const float widest = std::min(_tolerantRectSize.x, visible * WidestShare);
    // The width at which the field's height just fills the tolerant height, unless that is too
    // wide. With a tolerant height of 12 and a widest of 6.4, a field of 4 by 10 gets 4.8, and one
    // of 6 by 8 would get 9 and is held to 6.4. An empty size takes the widest.
    return size.x > 0 && size.y > 0 ? std::min(widest, float(size.x) / float(size.y) * _tolerantRectSize.y) : widest;
}

void LevelView::CalculateCellSize(Vec2i size) {
    // The width of one column over the unscaled cell size; the `max` avoids a division by zero for
    // an empty level.
    const float modifier = FitWidth(size) / float(std::max(size.x, 1)) / LevelModel::SIZE;
    _levelModel->SetSizeModifier(modifier);
    _levelModel->SetOriginOffset(_layoutOriginOffset);
    // Has to follow both setters and come before the layout is read below, so that the rectangles
    // match the new cells.
    _levelModel->RecalculateCells();

    const Layout& layout = _levelModel->GetLayout();
    // Integer division puts the first of 5 columns at -2, and the first of 4 at -2 as well. Half a
    // cell is taken off to get from that tile's middle to its corner.
    const Vec2 corner = layout.TileToPixel({-size.x / 2, -size.y / 2}) - layout.size / 2.0f;
    _fieldRect = Rect::FromCorners(corner, corner + layout.size * Vec2(size));

    const float pixel = modifier * Scale / PixelsPerUnit;
    const Vec2 thickness = Scale * Vec2(SpriteSize(*_leftBorder).x, SpriteSize(*_bottomBorder).y);
    // Leaves room above the field for the part of a block that is taller than its cell, then half
    // the rail.
    const float top = pixel * float(_blockSize - _cellSize) + Scale * SpriteSize(*_topBorder).y / 2;
    // The front length works against half the rail, so a long one makes this negative and lifts
    // the border's lower edge above the field's.
    const float bottom = thickness.y / 2 - pixel * float(_fronBlockSizeLength);
    const float side = _sideBorderFieldOffset / 2;
    _borderRect = Rect::FromCorners(_fieldRect.Min() - Vec2(side, bottom), _fieldRect.Max() + Vec2(side, top));
    _innerBorderRect =
        Rect::FromCenter(_borderRect.Center() + Vec2(0, _absoluteMaskTopOffset - _absoluteMaskBottomOffset),
                         _borderRect.Size() - thickness + Vec2(0, _absoluteMaskTopOffset + _absoluteMaskBottomOffset));
}

void LevelView::PlaceBorders() {
    const Vec2 min = _borderRect.Min();
    const Vec2 max = _borderRect.Max();
    const Vec2 center = _borderRect.Center();
    const Vec2 length = _borderRect.Size() + Vec2(_horizontalBordersSizeModifier, _verticalBordersSizeModifier);
    PlaceSized(*_leftBorder, min, {SpriteSize(*_leftBorder).x, length.y});
    PlaceSized(*_rightBorder, {max.x, min.y}, {SpriteSize(*_rightBorder).x, length.y});
    PlaceSized(*_bottomBorder, {center.x, min.y}, {length.x, SpriteSize(*_bottomBorder).y});
    PlaceSized(*_topBorder, {center.x, max.y}, {length.x, SpriteSize(*_topBorder).y});
    _leftTopCorner->SetLocalPosition(Vec2(min.x, max.y));
    _leftBottomCorner->SetLocalPosition(min);
    _rightTopCorner->SetLocalPosition(max);
    _rightBottomCorner->SetLocalPosition(Vec2(max.x, min.y));
    PlaceSized(*_back, center, _borderRect.Size());

    // Spans the border and one rail's width more. The left rail must have its new size by now, as
    // its bounds are read here.
    const float frontScale = (_borderRect.width + _leftBorder->Bounds().width) / SpriteSize(*_front).x;
    PlaceScaled(_front->Owner(), {center.x, min.y}, Vec2(frontScale));
}

void LevelView::Initialize(LevelModel& level) {
    _levelModel = level;
    // The areas are worked out when the callback is asked, so they follow later layouts and exits
    // that come or go.
    Owner().GetOrAddComponent<Core::UI::LiveArea>().OnScreen = [this] { return LiveOnScreen(); };
}

std::vector<Rect> LevelView::LiveOnScreen() const {
    const Mat4 toScreen = _cameraGameplay->WorldToScreenMatrix();
    std::vector<Rect> live = {BoundsOf(_innerBorderRect, toScreen)};
    for (const auto& exit : _root->GetComponentsInChildren<ExitView>()) {
        if (!exit->Owner().IsActiveInHierarchy()) {
            continue;
        }
        for (const auto& renderer : exit->Owner().GetComponentsInChildren<SpriteRenderer>()) {
            live.push_back(BoundsOf(renderer.Lock()->Bounds(), toScreen));
        }
    }
    return live;
}

Rect LevelView::OutlineRect() const {
    // Starts from a real piece, so that no empty rectangle is united into the result.
    Rect outline = _topBorder->Bounds();
    for (const SpriteRenderer* border : {&*_bottomBorder, &*_leftBorder, &*_rightBorder, &*_front}) {
        outline = outline.Union(border->Bounds());
    }
    for (const Entity* corner : {&*_leftTopCorner, &*_leftBottomCorner, &*_rightTopCorner, &*_rightBottomCorner}) {
        for (const auto& renderer : corner->GetComponentsInChildren<SpriteRenderer>()) {
            outline = outline.Union(renderer.Lock()->Bounds());
        }
    }
    return outline;
}

void LevelView::PlaceCovers() {
    // The mask is scaled by the size of the `_back` sprite, so it fills the inner rectangle if its
    // own unscaled size is the same.
    PlaceScaled(*_fieldMask, _innerBorderRect.Center(), _innerBorderRect.Size() / SpriteSize(*_back));

    const Vec2 needed = _fieldRect.Size() / SpriteSize(*_film);
    // The larger ratio covers the field both ways without distorting the film. A field of 6 by 8
    // and a film of 4 by 4 need 1.5 and 2, so the film is drawn 8 by 8.
    const float scale = std::max(needed.x, needed.y);
    const Vec2 position(_fieldRect.Center().x, _fieldRect.Max().y - scale * SpriteSize(*_film).y / 2);
    PlaceScaled(_film->Owner(), position, Vec2(scale));
    PlaceScaled(*_filmTop, position, Vec2(scale));
}

void LevelView::PlaceShadows() {
    const Vec2 frontSize = SpriteSize(*_front) * Vec2(_front->Owner().LocalScale());
    // The lower left corner of the front piece, taking its position as the middle of its top edge.
    const Vec2 foot = Vec2(_front->Owner().LocalPosition()) - Vec2(frontSize.x / 2, frontSize.y);
    // Scaled evenly so that its height spans from the foot to the top of the field: 9 units with a
    // sprite 3 high give a scale of 3.
    PlaceScaled(_sideShadow->Owner(), foot + _sideShadowOffset,
                Vec2((_fieldRect.Max().y - foot.y) / SpriteSize(*_sideShadow).y));

    // The template stretches both inner shadows tenfold.
    const Vec2 length = _borderRect.Size() / (10 * SpriteSize(*_innerLeftShadow).y);
    PlaceSized(*_innerLeftShadow, Vec2(_fieldRect.Max().x, _borderRect.Center().y) + _innerLeftShadowOffset,
               {_innerLeftShadow->Size().x, length.y});
    // The border's width goes into this shadow's y size, just as the height does for the other
    // one.
    PlaceSized(*_innerTopShadow, Vec2(_borderRect.Center().x, _fieldRect.Max().y) + _innerTopShadowOffset,
               {_innerTopShadow->Size().x, length.x});
}

Task<> LevelView::RunShake() {
    const Ref<Entity> camera = _cameraGameplay->Owner();
    const Vec3 cameraRest = camera->LocalPosition();
    const Vec3 backgroundRest = _backgroundRoot->LocalPosition();
    const auto displace = [&](Vec3 offset) {
        // The shake runs over several frames, in which either entity may go away, so both are
        // checked each time.
        if (camera && _backgroundRoot) {
            camera->SetLocalPosition(cameraRest + offset);
            _backgroundRoot->SetLocalPosition(backgroundRest + offset);
        }
    };
    _isShaking = true;
    // Puts both entities back and allows the next shake however the coroutine ends, including when
    // it is dropped while waiting.
    const Finally rest([&] {
        _isShaking = false;
        displace({});
    });
    for (float elapsed = 0; elapsed < _shakeDuration;) {
        elapsed += Time::Delta();
        // The strength fades to a quarter: from 1 at the start, it is 0.625 when half the duration
        // has been counted.
        displace(RandomDirection() * Lerp(_shakeStrength, _shakeStrength / 4, elapsed / _shakeDuration));
        // At least one sample is assumed, which keeps the division from being by zero.
        co_await Delay(_shakeDuration / float(std::max(_samples, 1)));
    }
}

} // namespace Game::CoreKernel::TintroveCore
