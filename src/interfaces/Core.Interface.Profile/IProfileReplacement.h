#pragma once

#include "interfaces/Core.Interface.Profile/Profile.h"

namespace Core {

/// Told when one of two copies of the profile gives way to the other: what must never be lost with the one that goes is
/// carried over into the one that stays.
class IProfileReplacement {
public:
    virtual ~IProfileReplacement() = default;
    /// The cloud's copy has taken the place of the profile that this device played, before any feature has seen it.
    virtual void OnReplaced(Profile& replaced, Profile& replacement) = 0;
    /// The player has kept the profile in play over the cloud's copy, which its next push goes over.
    virtual void OnKept(Profile& dropped, Profile& kept) = 0;
};

} // namespace Core
