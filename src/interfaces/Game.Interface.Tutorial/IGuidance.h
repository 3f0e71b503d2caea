#pragma once

#include "engine/scene/Entity.h"
#include "foundation/Core.Common/Common.h"
#include "interfaces/Core.Interface.UI/UILayer.h"

namespace Game::Tutorial {

/// The mood of the appraiser beside a hint. The names are the states of his picture.
BOOST_DEFINE_ENUM_CLASS(AppriserState, Neutral, Profit, Success, Greeting, Time, Surprise)

/// The tutorials' pointers, for screens that guide the player by themselves.
class IGuidance {
public:
    /// What it stands for is taken away when the last copy is dropped.
    using Handle = std::shared_ptr<void>;

    virtual ~IGuidance() = default;

    /// A right hand, upright and at its own size.
    virtual Handle ShowTapHand(Entity& target, UI::UILayer layer) = 0;
    /// Lifts an element over every veil, without letting taps through to it.
    virtual Handle Highlight(Entity& target) = 0;
};

} // namespace Game::Tutorial
