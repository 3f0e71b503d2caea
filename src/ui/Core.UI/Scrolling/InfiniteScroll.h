#pragma once

#include "engine/canvas/ScrollView.h"
#include "ui/Core.UI/Scrolling/InfiniteScrollProgressView.h"

namespace Core::UI {

/// Turns the scroll view beside it into a carousel that snaps to pages, turns them by itself, and loops. The pages are
/// the children of the content, which is centred in the view. Page numbers grow as the content moves right, or up, in
/// the carousel's own frame: mirrored, it runs the other way on the screen, swipes included.
class InfiniteScroll final : public Component, public IDragHandler {
    ENGINE_TYPE(InfiniteScroll, Component)

    void Describe(Fields& field) override;

    /// Once the content has its children: `realCount` distinct items, repeated to fill `totalCount` pages. A single
    /// item switches the carousel off.
    void Initialize(int realCount, int totalCount);
    /// A simple carousel does not loop.
    bool IsSimple() const { return _simpleMode; }

    /// Also stops a snap where it is.
    void LockAutoScroll();
    void UnlockAutoScroll() { _autoscroll = true; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void OnLateUpdate() override;

    Entity& Content() const { return Require(_scrollRect->Content()).Owner(); }
    int Axis() const { return _scrollRect->IsHorizontal() ? 0 : 1; }
    float CellSize() const { return _itemSize + _spacing; }
    float HalfLength() const { return 0.5f * CellSize() * static_cast<float>(_itemCount); }
    float PositionOf(int page) const;
    int GetCurrentIndex() const;
    int GetCircularIndex(int current) const;
    int LitDot() const { return _realCount - 1 - GetCircularIndex(GetCurrentIndex()); }

    void BeginLooping();
    void WrapAround();
    void Wrap(RectTransform& item, int axis);
    void SetLayoutEnabled(bool enabled);

    void OnDotClicked(int dot);
    void SnapTo(int page);
    void StopSnap();
    Routine Snapping(int page);

    bool _simpleMode = false;
    float _itemSize = 1312;
    float _spacing = 50;
    Ref<InfiniteScrollProgressView> _progressView;
    /// Above 1, the speed below which it settles on a page; below 0, it settles as soon as it moves; else it never
    /// does.
    float _velocitySnap = 0.1f;
    float _snapDuration = 0.25f;
    /// Seconds from the end of a snap to the next page; 0 for no turning by itself.
    float _autoScrollDelay = 2;
    /// Pixels of travel that make a drag a swipe.
    float _minSwapDistance = 100;

    /// Null before it is initialised.
    Ref<ScrollView> _scrollRect;
    std::vector<Ref<RectTransform>> _items;
    int _itemCount = 0;
    int _realCount = 0;
    /// From one page to the next; known while the content's layout is switched off.
    std::optional<Vec2> _pitch;
    /// The page on which the drag under way began.
    std::optional<int> _startDragIndex;
    Task<> _snap;
    CancellationSource _snapCancellation;
    bool _autoscroll = true;
};

} // namespace Core::UI
