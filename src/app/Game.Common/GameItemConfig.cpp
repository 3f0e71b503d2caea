/*
 * Reads the reward views beside the base catalogue's fields and looks them up by item.
 */
#include "app/Game.Common/GameItemConfig.h"

namespace Game {

void RewardViewMapItem::Describe(Fields& field) {
    field("item", Item);
    field("view", View);
}

void GameItemConfig::Describe(Fields& field) {
    field("_views", _views);
    ItemConfig::Describe(field);
}

// Searches in list order and returns null when the item has no entry, so callers need a fallback.
std::shared_ptr<Rewards::RewardView> GameItemConfig::TryGetView(const Items::ItemReference& reference) const {
    const auto found = std::ranges::find(_views, reference, &RewardViewMapItem::Item);
    return found != _views.end() ? found->View : nullptr;
}

} // namespace Game
