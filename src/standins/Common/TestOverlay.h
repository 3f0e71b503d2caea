#pragma once

#include "engine/scene/Entity.h"
#include "foundation/Core.Common/Common.h"

namespace StandIns {

using namespace Core;

/// A dialog that the phone, and not the game, would show. Its texts are shown as they are.
struct Sheet {
    std::string Title;
    std::string Text;
    /// From the top down. Each button's entity is named after its label, under "TestSheet".
    std::vector<std::string> Buttons;
    /// Whether the back key, or a tap beside the sheet, closes it.
    bool Dismissible = true;
};

/// Draws over everything of the game's, across scenes, and is plainly marked as a test.
class TestOverlay final : public Object {
public:
    /// Gives the index of the button that was tapped; none if the sheet was dismissed. Meanwhile the game gets no input
    /// at all. Cancelling takes the sheet away.
    Task<std::optional<int>> Ask(Sheet sheet, CancellationToken token = {});

    /// For pictures of a stand-in's own, such as a banner. The caller destroys them.
    Entity& Instantiate(std::string_view address);
    /// Takes all input until the player taps one of `targets`, an active one, and gives its index. With `dismissible`,
    /// the back key gives none.
    Task<std::optional<int>> AwaitTap(std::vector<Ref<Entity>> targets, bool dismissible, CancellationToken token = {});

private:
    Ref<Entity> _canvas;
};

} // namespace StandIns
