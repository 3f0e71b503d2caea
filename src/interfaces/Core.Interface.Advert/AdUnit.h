#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core::Advert {

/// One advert unit of the mediation service, on each platform.
class AdUnit {
public:
    void Describe(Fields& field);

    /// Empty where the unit does not exist: the default serves only platforms without an entry of their own.
    const std::string& ID() const { return Current().id; }
    const std::string& Name() const { return Current().name; }

private:
    struct Entry {
        std::string id;
        std::string name;
    };

    const Entry& Current() const;

    Entry _default;
    Entry _ios;
    Entry _android;
    Entry _amazon;
    Entry _wsa;
};

} // namespace Core::Advert
