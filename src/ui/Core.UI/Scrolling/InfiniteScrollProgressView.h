#pragma once

#include "engine/canvas/Button.h"
#include "engine/scene/Template.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"

namespace Core::UI {

/// One dot under a carousel, with the states "on" and "off".
class InfiniteDotProgressView final : public Component {
    ENGINE_TYPE(InfiniteDotProgressView, Component)

    void Describe(Fields& field) override;

    Button& GetButton() const { return *_button; }
    void SetActive(bool state) { _container->SetState(state ? "on" : "off"); }

private:
    Ref<StateViewContainer> _container;
    Ref<Button> _button;
};

/// A carousel's row of dots, of which one is lit.
class InfiniteScrollProgressView final : public Component {
    ENGINE_TYPE(InfiniteScrollProgressView, Component)

    void Describe(Fields& field) override { field("template", _template); }

    /// Fewer than two dots hide the row.
    void Initialize(int count, int activeIndex);
    void SetActive(int index);

    /// With the dot's place in the row.
    Signal<int> ElementClicked;

private:
    void UpdateDots();

    std::shared_ptr<Template> _template;
    std::vector<Ref<InfiniteDotProgressView>> _instances;
    int _currentIndex = 0;
};

} // namespace Core::UI
