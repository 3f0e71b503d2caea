/*
 * Fills a view with the level, currency balance and save time of the profile it is given, which
 * need not be the one in play.
 */
#include "app/Game/ProgressProfileView.h"

#include "economy/Core.Items/ItemProfile.h"
#include "economy/Core.Items/PackExtensions.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "meta/Game.Progression/ProgressionProfile.h"

namespace Game {

void ProgressProfileView::Describe(Fields& field) {
    field("_currency", _currency);
    field("_level", _level);
    field("_balance", _balance);
    field("_saved", _saved);
}

void ProgressProfileView::Setup(Profile& profile, std::optional<std::int64_t> timestamp) {
    // The stored level counts from zero, so 0 is shown as level 1.
    _level->UpdateKey(
        {"common.level", WrappingAdd(profile.Get<Progression::ProgressionProfile>()->LevelGlobalID(), 1)});
    _balance->SetText(
        Items::FormatExtensions::FormatDigitGrouping(profile.Get<Items::ItemProfile>()->GetAmount(_currency)));
    // The timestamp is in seconds and is turned into local time first, so one save can read
    // differently in two time zones.
    _saved->SetText(timestamp ? TimeMachine::SecondsToDateTime(*timestamp).ToLocalTime().ToString("yyyy-MM-dd HH:mm")
                              : "");
}

} // namespace Game
