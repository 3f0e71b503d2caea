#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core::Tovarin {

BOOST_DEFINE_ENUM_CLASS(TovarinStatus, ACTIVE, HIDDEN, COMPLETED, SUSPENDED, DEACTIVATED)
void StoredByName(TovarinStatus);

/// The time window of a campaign, in Unix seconds.
struct Distribution {
    void Describe(Fields& field);

    /// Until when the campaign's content may stay on the device, in milliseconds.
    std::int64_t TTL() const;

    /// "fixed", or "permanent" for one that never ends.
    std::string Type;
    std::int64_t From = 0;
    std::int64_t MainFrom = 0;
    std::int64_t MainTill = 0;
    std::int64_t Till = 0;
};

struct Campaign {
    void Describe(Fields& field);

    std::string ID;
    std::string Type;
    /// The id of its content pack.
    std::string Content;
    int Generation = 0;
    int Version = 0;
    /// Of the pack's catalogue.
    std::string URL;
    TovarinStatus Status = TovarinStatus::ACTIVE;
    Tovarin::Distribution Distribution;
};

} // namespace Core::Tovarin
