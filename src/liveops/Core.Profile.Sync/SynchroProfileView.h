#pragma once

#include "engine/scene/Component.h"
#include "interfaces/Core.Interface.Profile/Profile.h"

namespace Core::Sync {

/// Shows one side of a conflict, so that the player can tell the two apart.
class SynchroProfileView : public Component {
    ENGINE_TYPE(SynchroProfileView, Component)

    /// `timestamp` is when the copy was made; none for the profile that is being played.
    virtual void Setup(Profile& profile, std::optional<std::int64_t> timestamp) = 0;
};

} // namespace Core::Sync
