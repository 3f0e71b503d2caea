/*
 * Maps the campaign fields to their serialized names and, once the asset is loaded, throws on the
 * first campaign without a start rule. The calendar manager needs that rule for each item, so a
 * missing one fails here, with the campaign named.
 */
#include "liveops/Core.Calendar/CalendarConfig.h"

namespace Core::Calendar {

void CalendarItem::Describe(Fields& field) {
    field("_campaignType", CampaignType);
    field("_campaignContent", CampaignContent);
    field("_requirement", Requirement).Polymorphic();
    field("_start", Start).Polymorphic();
    field("_duration", Duration);
    field("_ignoreDuration", IgnoreDuration);
    field("_repeatable", Repeatable);
    field("_repeatInterval", RepeatInterval);
    field("_internetRequire", InternetRequire);
}

void CalendarConfig::OnLoaded() {
    for (const CalendarItem& item : Campaigns) {
        if (!item.Start) {
            throw AssetError("The campaign '{}' has no \"_start\".", item.CampaignType);
        }
    }
}

} // namespace Core::Calendar
