#pragma once

#include "interfaces/Core.Interface.GameState/IGameStateContainer.h"
#include "ui/Core.UI/Veils/UIVeil.h"

namespace Core::UI {

/// Lets only the veil of the window on top be seen, so that stacked windows never darken the screen twice.
class UIVeilManager final : public Object, public IGameStateContainer {
    ENGINE_TYPE(UIVeilManager, Object)

    Task<> Show(Ref<UIVeil> veil, bool instant);
    Task<> Hide(Ref<UIVeil> veil, bool instant);
    void Stop() override { _list.clear(); }

private:
    /// Null when the stack is empty.
    Ref<UIVeil> Top();

    std::vector<Ref<UIVeil>> _list;
};

} // namespace Core::UI
