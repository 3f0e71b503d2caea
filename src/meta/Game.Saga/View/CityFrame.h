#pragma once

#include "foundation/Core.Common/Common.h"

namespace Game::Saga {

/// How the map shares the screen between the city and the offers, as the city's camera framed it last. The camera
/// decides, since it knows how large each way lets the city be, and the row of offers follows.
class CityFrame final : public Object {
    ENGINE_TYPE(CityFrame, Object)

public:
    /// The offers stand in two columns down the sides of a wide screen, beside the city, rather than in a row in the
    /// sky above its roofs.
    bool OffersBeside() const { return _offersBeside; }
    void SetOffersBeside(bool beside) { _offersBeside = beside; }
    /// The foot of the district's header, in screen pixels from the bottom, which nothing drawn over the city may rise
    /// past; 0 before the camera has framed the city.
    float Ceiling() const { return _ceiling; }
    void SetCeiling(float ceiling) { _ceiling = ceiling; }

private:
    bool _offersBeside = false;
    float _ceiling = 0;
};

} // namespace Game::Saga
