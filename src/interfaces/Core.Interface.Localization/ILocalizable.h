#pragma once

namespace Core::Localization {

/// Shows something that depends on the language.
class ILocalizable {
public:
    virtual ~ILocalizable() = default;
    /// A table has arrived, or the locale has changed.
    virtual void Localize() = 0;
};

} // namespace Core::Localization
