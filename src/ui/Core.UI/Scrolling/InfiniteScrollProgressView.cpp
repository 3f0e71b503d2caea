/*
 * Keeps as many dots as there are pages and lights the one at the current index. `Initialize`
 * builds or trims the row, `SetActive` moves the light, and clicks leave through `ElementClicked`.
 */
#include "ui/Core.UI/Scrolling/InfiniteScrollProgressView.h"

namespace Core::UI {

void InfiniteDotProgressView::Describe(Fields& field) {
    field("container", _container);
    field("button", _button);
}

void InfiniteScrollProgressView::Initialize(int count, int activeIndex) {
    Owner().SetActive(count >= 2);
    if (count < 2) {
        return;
    }
    for (; std::ssize(_instances) > count; _instances.pop_back()) {
        _instances.back()->Owner().Destroy();
    }
    while (std::ssize(_instances) < count) {
        const int place = static_cast<int>(_instances.size());
        auto& dot = Require(Require(_template).Instantiate(&Owner()).GetComponent<InfiniteDotProgressView>());
        // `place` is captured by value, so each dot reports its own. Trimming from the back keeps
        // the remaining places right.
        dot.GetButton().Clicked.Connect(this, [this, place] { ElementClicked.Emit(place); });
        _instances.emplace_back(dot);
    }
    _currentIndex = activeIndex;
    UpdateDots();
}

void InfiniteScrollProgressView::SetActive(int index) {
    // Called every frame by the carousel, so the dots are touched only on a change.
    if (std::exchange(_currentIndex, index) != index) {
        UpdateDots();
    }
}

void InfiniteScrollProgressView::UpdateDots() {
    for (int i = 0; i < std::ssize(_instances); ++i) {
        _instances[i]->SetActive(i == _currentIndex);
    }
}

} // namespace Core::UI
