#pragma once

#include "interfaces/Core.Interface.Advert/AdvertData.h"

namespace Core::Advert {

class AdvertEvent final : public Event {
public:
    // Without a placement.
    static constexpr std::string_view LOADING = "AdvertEvent.LOADING";
    static constexpr std::string_view LOADING_SUCCESS = "AdvertEvent.LOADING_SUCCESS";
    static constexpr std::string_view LOADING_FAILURE = "AdvertEvent.LOADING_FAILURE";

    static constexpr std::string_view DISPLAY = "AdvertEvent.DISPLAY";
    static constexpr std::string_view DISPLAY_SUCCESS = "AdvertEvent.DISPLAY_SUCCESS";
    static constexpr std::string_view DISPLAY_FAILURE = "AdvertEvent.DISPLAY_FAILURE";
    static constexpr std::string_view DISMISS = "AdvertEvent.DISMISS";
    /// An advert was watched, or a token paid for it.
    static constexpr std::string_view SUCCESS = "AdvertEvent.SUCCESS";

    /// Those after which a placement may have become ready, or have ceased to be.
    static constexpr std::array ReadinessChanges{DISPLAY_FAILURE, DISPLAY_SUCCESS, LOADING_FAILURE,
                                                 LOADING_SUCCESS, SUCCESS,         DISMISS};

    AdvertEvent(std::string_view type, Advert::AdvertType advertType, std::string placement = {},
                Advert::AdvertData data = {}, bool count = false)
        : Event(type),
          AdvertType(advertType),
          AdvertPlacement(std::move(placement)),
          AdvertData(std::move(data)),
          Count(count) {}

    Advert::AdvertType AdvertType;
    std::string AdvertPlacement;
    /// Empty unless an advert was watched.
    Advert::AdvertData AdvertData;
    /// Whether it counts towards the journal's watch counters.
    bool Count;
};

} // namespace Core::Advert
