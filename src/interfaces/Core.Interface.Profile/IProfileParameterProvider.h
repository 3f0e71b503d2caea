#pragma once

#include "foundation/Core.Common/Collections/OrderedDictionary.h"

namespace Core {

/// A record that adds to the profile's `Parameters`.
class IProfileParameterProvider {
public:
    virtual ~IProfileParameterProvider() = default;

    virtual Properties Parameters() const = 0;
};

} // namespace Core
