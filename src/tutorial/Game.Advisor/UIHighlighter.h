#pragma once

#include "engine/scene/Entity.h"
#include "foundation/Core.Common/Common.h"
#include "interfaces/Core.Interface.UI/UILayer.h"

namespace Game::Advisor {

/// Lifts elements of the interface over the veils. With `graphicRaycaster` they also take taps there.
class UIHighlighter final : public IDisposable {
public:
    void Highlight(bool graphicRaycaster, Entity& target,
                   std::string_view sortingLayer = UI::UISortingLayer::UIOverlay);
    void Highlight(bool graphicRaycaster, std::initializer_list<std::string_view> anchors,
                   std::string_view sortingLayer = UI::UISortingLayer::UIOverlay);

    /// Puts them back. An element loses its canvas and raycaster even if it had them before.
    void Dispose() override;

private:
    std::vector<Ref<Entity>> _targets;
};

} // namespace Game::Advisor
