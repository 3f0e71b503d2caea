/*
 * Moves a scroll view's content page by page and keeps a looping one filled. `Initialize` has to
 * come first, since the axis and page helpers read the view it finds; for a looping carousel it
 * also connects `WrapAround`, which carries items that stray too far to the other side of the
 * ring. Swipes, dot clicks and the settling in `OnLateUpdate` all go through `SnapTo`, whose
 * routine eases to a page and may then keep turning. A new drag, `LockAutoScroll` and `OnDisable`
 * cancel that routine.
 */
#include "ui/Core.UI/Scrolling/InfiniteScroll.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Layout.h"

namespace Core::UI {
namespace {

/// How much further a page may stray on the positive side, so that one just moved there is not moved straight back.
constexpr float WrapThreshold = 100;

} // namespace

void InfiniteScroll::Describe(Fields& field) {
    field("simple", _simpleMode);
    field("itemSize", _itemSize);
    field("spacing", _spacing);
    field("progressView", _progressView);
    field("velocitySnap", _velocitySnap);
    field("snapDuration", _snapDuration);
    field("autoScrollDelay", _autoScrollDelay);
    field("minSwapDistance", _minSwapDistance);
}

void InfiniteScroll::Initialize(int realCount, int totalCount) {
    _autoscroll = true;
    SetEnabled(false);
    if (_progressView) {
        _progressView->Initialize(realCount, 0);
        // Disconnecting first keeps a repeated `Initialize` from leaving two handlers, which would
        // answer one click twice.
        _progressView->ElementClicked.Disconnect(this);
        _progressView->ElementClicked.Connect(this, &InfiniteScroll::OnDotClicked);
    }
    // After a first call that ends here `_scrollRect` is still null, which is why the drag and
    // update handlers test it.
    if (realCount < 2) {
        return;
    }
    SetEnabled(true);
    _scrollRect = Require(Owner().GetComponent<ScrollView>());
    _itemCount = totalCount;
    _realCount = realCount;
    if (_scrollRect->IsHorizontal() && _scrollRect->IsVertical()) {
        Log::Error("InfiniteScroll doesn't support scrolling in both directions, plase choose one direction "
                   "(horizontal or vertical)");
    }
    if (realCount % 2 == 0) {
        _scrollRect->SetNormalizedPosition(0, 0);
    }
    if (_simpleMode) {
        Vec3 position = Content().LocalPosition();
        position[Axis()] = HalfLength();
        Content().SetLocalPosition(position);
    } else {
        if (!_pitch) {
            // The cells stand where the layout puts them, around the middle, but the content may have turned many
            // pages before: it comes back by whole rounds to the same page among them, or it would show a gap.
            const int current = GetCurrentIndex();
            // The double remainder also brings negative pages into 0 to `_itemCount` - 1. With 6
            // pages, page 10 becomes 4 and then, being past the half, -2: the content goes back 12
            // pages, two whole rounds.
            int page = (current % _itemCount + _itemCount) % _itemCount;
            if (page > _itemCount / 2) {
                page -= _itemCount;
            }
            Vec3 position = Content().LocalPosition();
            // Adding the difference, rather than setting the position, keeps whatever offset the
            // content had from its page.
            position[Axis()] += PositionOf(page) - PositionOf(current);
            Content().SetLocalPosition(position);
        }
        BeginLooping();
    }
}

void InfiniteScroll::LockAutoScroll() {
    _autoscroll = false;
    StopSnap();
}

void InfiniteScroll::OnBeginDrag(const PointerEvent&) {
    if (_scrollRect) {
        _startDragIndex = GetCurrentIndex();
        StopSnap();
    }
}

void InfiniteScroll::OnEndDrag(const PointerEvent& event) {
    if (const std::optional<int> start = std::exchange(_startDragIndex, std::nullopt)) {
        // The distance is the finger's, on the screen; the direction is the content's, so that a carousel mirrored
        // for a language read from the right still turns the way the finger went.
        const float travel = (event.Position - event.PressPosition)[Axis()];
        const float moved =
            (ScreenToLocal(Owner(), event.Position) - ScreenToLocal(Owner(), event.PressPosition))[Axis()];
        if (std::abs(travel) > _minSwapDistance) {
            // A swipe turns one page from where the drag began, however far the finger went.
            SnapTo(*start + (moved >= 0 ? 1 : -1));
        }
    }
}

void InfiniteScroll::OnDisable() {
    StopSnap();
    _startDragIndex.reset();
    // A pitch means that `WrapAround` switched the layout off. Dropping it here makes the next
    // wrap measure again.
    if (std::exchange(_pitch, std::nullopt) && _scrollRect && _scrollRect->Content()) {
        SetLayoutEnabled(true);
    }
}

void InfiniteScroll::OnLateUpdate() {
    if (!_scrollRect) {
        return;
    }
    if (_progressView) {
        _progressView->SetActive(LitDot());
    }
    // While a finger or a snap moves the content, nothing else may settle it. The wait between
    // automatic turns is part of the snap routine too.
    if (_startDragIndex || !_snap.IsDone()) {
        return;
    }
    const float speed = std::abs(_scrollRect->Velocity()[Axis()]);
    // The second case also holds at speed 0, so a resting carousel starts a snap, and with it the
    // automatic turning, unless `_autoscroll` is off. The first case ignores that flag.
    if ((speed > 0 && _velocitySnap < 0) || (_velocitySnap > 1 && speed < _velocitySnap && _autoscroll)) {
        SnapTo(GetCurrentIndex());
    }
}

float InfiniteScroll::PositionOf(int page) const {
    // With an even count the middle lies between two cells, so page 0 is half a cell off: at a
    // cell size of 1362, page 1 is at 2043, against 1362 for an odd count.
    return (_itemCount % 2 == 0 ? 0.5f * CellSize() : 0) + CellSize() * static_cast<float>(page);
}

int InfiniteScroll::GetCurrentIndex() const {
    return RoundToInt((Content().LocalPosition()[Axis()] - PositionOf(0)) / CellSize());
}

int InfiniteScroll::GetCircularIndex(int current) const {
    if (_simpleMode) {
        return _realCount - 1 - WrappingAdd(current, _realCount / 2) % _realCount;
    }
    return (current % _realCount + _realCount) % _realCount;
}

void InfiniteScroll::BeginLooping() {
    _scrollRect->ValueChanged.Clear();
    _scrollRect->ValueChanged.Connect(this, &InfiniteScroll::WrapAround);
    _scrollRect->SetMovement(ScrollMovement::Unrestricted);
    _items.clear();
    for (const auto& child : Content().Children()) {
        if (child->IsActiveSelf() && !child->IsDoomed()) {
            _items.emplace_back(child->GetRect());
        }
    }
}

void InfiniteScroll::WrapAround() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // Measured on the first movement, once the layout has settled and the positions are final. The
    // layout is then switched off, or it could put wrapped items back. This needs at least two
    // entries in `_items`.
    if (!_pitch) {
        Layout::Settle();
        _pitch = glm::abs(At(_items, 1)->AnchoredPosition() - At(_items, 0)->AnchoredPosition());
        SetLayoutEnabled(false);
    }
    for (const Ref<RectTransform>& item : _items) {
        if (_scrollRect->IsHorizontal()) {
            Wrap(*item, 0);
        }
        if (_scrollRect->IsVertical()) {
            Wrap(*item, 1);
        }
    }
}

void InfiniteScroll::Wrap(RectTransform& item, int axis) {
    // One full round: 6 pages of 1362 make 8172. An item past 4186 goes back to about -3986, which
    // is still above the lower limit of -4086, so it stays there.
    const float ring = (*_pitch)[axis] * static_cast<float>(_itemCount);
    const float place = Owner().InverseTransformPoint(item.Owner().Position())[axis];
    Vec2 position = item.AnchoredPosition();
    if (place > ring / 2 + WrapThreshold) {
        position[axis] -= ring;
        // The order of the children turns along with the item. `WrapAround` walks `_items`, so
        // this does not disturb its loop.
        Content().Children().back()->SetSiblingIndex(0);
    } else if (place < -ring / 2) {
        position[axis] += ring;
        Content().Children().front()->SetSiblingIndex(std::numeric_limits<int>::max());
    }
    item.SetAnchoredPosition(position);
}

void InfiniteScroll::SetLayoutEnabled(bool enabled) {
    for (const Ref<LayoutController>& controller : Content().GetComponents<LayoutController>()) {
        controller->SetEnabled(enabled);
    }
}

void InfiniteScroll::OnDotClicked(int dot) {
    // The lit dot rises with the page in a simple carousel and falls in a looping one, hence the
    // two signs. With four looping items, page 1 lights dot 2; a click on dot 3 turns by -1 to
    // page 0, which lights dot 3.
    if (const int dots = dot - LitDot(); dots != 0) {
        SnapTo(GetCurrentIndex() + (_simpleMode ? dots : -dots));
    }
}

void InfiniteScroll::SnapTo(int page) {
    _scrollRect->StopMovement();
    _snap = StartRoutine(Snapping(page), _snapCancellation.Restart());
}

void InfiniteScroll::StopSnap() {
    _snapCancellation.Cancel();
    _snap = {};
}

Routine InfiniteScroll::Snapping(int page) {
    // Each automatic turn goes one page down. A looping carousel may run into negative pages,
    // which `GetCircularIndex` folds back; a simple one is held at its end by the clamp.
    for (;; --page) {
        const Vec2 start = Content().LocalPosition();
        Vec2 target = start;
        target[Axis()] = _simpleMode ? glm::clamp(PositionOf(page), -HalfLength(), HalfLength()) : PositionOf(page);
        for (float remaining = _snapDuration; remaining > 0;) {
            remaining -= Time::Delta();
            co_yield NextStep;
            // The ease spans half a second whatever the duration, so a shorter snap sets off part of the way along it.
            Content().SetLocalPosition(Lerp(start, target, std::exp2(-20 * remaining)));
            // A page that turns under a finger is not what the finger aimed at.
            _scrollRect->MarkMoved();
        }
        if (_autoScrollDelay <= 0) {
            co_return;
        }
        co_yield Delay(_autoScrollDelay);
    }
}

} // namespace Core::UI
