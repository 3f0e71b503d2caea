#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core {

/// Base of what is kept in the player's profile. A record says `ENGINE_TYPE`, is registered with `AddPolymorphs`, and
/// changes its members through `Set`, or calls `SetDirty` afterwards; the profile is then saved late in the frame.
class ProfileRecord : public Object {
    ENGINE_TYPE(ProfileRecord, Object)

    ProfileRecord() { SetDirty(); }

    /// One flag serves all records.
    static bool Dirty();
    static void SetDirty();
    /// For the save alone.
    static void Reset();

protected:
    /// False, with nothing changed, when the member has that value already.
    template <class T>
    static bool Set(T& member, std::type_identity_t<T> value) {
        if (member == value) {
            return false;
        }
        member = std::move(value);
        SetDirty();
        return true;
    }
};

} // namespace Core
