#pragma once

namespace Core::Advert {

/// Marks the model of a window under which the banner must not show.
class IHideBanner {
public:
    virtual ~IHideBanner() = default;
};

} // namespace Core::Advert
