#pragma once

#include "engine/render/Camera.h"
#include "foundation/Core.Common/Common.h"
#include "interfaces/Core.Interface.UI/IUIManager.h"

namespace Game::CoreKernel::TintroveCore {

class ViewManager;

/// Lifts the board over the interface, and leaves its surroundings beneath, where a veil dims them.
class GameplayHighlighter final : public Object {
public:
    /// The entity layer that the background camera draws.
    static constexpr int GameplayBackgroundLayer = 8;

    void Inject(Injector& in) override;

    void Highlight();
    void Dispose();

private:
    void MoveSurroundings(int layer) const;

    Ref<Camera> _cameraUI;
    Ref<Camera> _cameraBackground;
    Ref<Camera> _cameraGameplay;
    Ref<ViewManager> _viewManager;
    Ref<UI::IUIManager> _uiManager;
};

} // namespace Game::CoreKernel::TintroveCore
