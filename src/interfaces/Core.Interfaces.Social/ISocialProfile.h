#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core {

struct SocialEvent {
    static constexpr std::string_view LOGIN = "SocialEvent.LOGIN";
    static constexpr std::string_view LOGOUT = "SocialEvent.LOGOUT";
};

/// A profile record that holds the player's account on a social network. The game ships without such a login.
class ISocialProfile {
public:
    virtual ~ISocialProfile() = default;

    virtual std::string SocialNetwork() const = 0;
    /// Empty while it is not connected.
    virtual std::string SocialID() const = 0;
    virtual std::string FirstName() const = 0;
    virtual std::string LastName() const = 0;
    virtual std::string Email() const = 0;
    virtual bool Connected() const = 0;
    /// Takes one of `Device`'s platform names.
    virtual bool IsSupported(std::string_view platform) const = 0;
    /// Forgets the account.
    virtual void Reset() {}
};

} // namespace Core
