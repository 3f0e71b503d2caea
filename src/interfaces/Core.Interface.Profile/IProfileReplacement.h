#pragma once

#include "interfaces/Core.Interface.Profile/Profile.h"

namespace Core {

/// Told when the cloud's copy has taken the place of the profile that this device played, before any feature has seen
/// the copy: what must never be lost with the profile that goes is carried over into the one that comes.
class IProfileReplacement {
public:
    virtual ~IProfileReplacement() = default;
    virtual void OnReplaced(Profile& replaced, Profile& replacement) = 0;
};

} // namespace Core
