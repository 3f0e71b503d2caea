#pragma once

#include "engine/scene/Component.h"
#include "foundation/Core.Common/Common.h"

#include <map>

namespace Engine {
class Label;
}

namespace Core::UI {

/// A row of amounts side by side, such as the rewards of an offer under their icons, whose amounts read as so many
/// apart: the empty room between the ink of two neighbours is `ApartOverGroups` times the widest room between the
/// groups of either's digits ("15 000 1 500" is two amounts, never one nor split elsewhere). Where the row leaves less,
/// every amount in it is drawn smaller by the same share, at most down to what it takes; where it leaves more again,
/// they grow back, no larger than they were designed. An amount is a label below it that shows a number alone, as
/// "1 500", "+25" or "x3"; it is centred on its place.
class AmountRow final : public Component {
    ENGINE_TYPE(AmountRow, Component)

public:
    static constexpr float ApartOverGroups = 2;

    /// Whether the text is a number alone, with a sign or a times in front of it at most.
    static bool IsAmount(std::string_view text);

private:
    void OnLateUpdate() override;

    /// The size that each amount was designed at, while it is shown.
    std::map<const Engine::Label*, float> _designed;
};

} // namespace Core::UI
