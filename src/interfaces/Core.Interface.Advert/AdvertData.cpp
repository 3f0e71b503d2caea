/*
 * Formats an advert event as one line, where an error appears as code and message, such as
 * "-1001:late", and otherwise as nothing.
 */
#include "interfaces/Core.Interface.Advert/AdvertData.h"

namespace Core::Advert {

std::string AdvertData::ToString() const {
    return fmt::format("[{} ({})] {} ({}) - {} {} {} {}", EnumName(Type), UnitID, Network, Creative, Placement,
                       EnumName(Status), EnumName(Result),
                       Error ? fmt::format("{}:{}", Error->Code, Error->Message) : "");
}

} // namespace Core::Advert
