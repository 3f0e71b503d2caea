#pragma once

namespace Core {

/// Seeds a newly created profile, never a loaded one. Binding it in the project container is enough.
class IProfileInitializer {
public:
    virtual ~IProfileInitializer() = default;

    virtual void Initialize() = 0;
};

} // namespace Core
