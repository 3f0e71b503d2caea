/*
 * Turns the moments of a run into analytics events and funnel steps. Win and loss events both
 * carry the boosters used, as JSON text. LoseProperties is the one source of the loss fields, so a
 * loss logged at once and one kept as texts have the same keys. Levels, amounts and usage counts
 * are read at the moment of the call, so callers must mind the order in which they track and
 * change things.
 */
#include "kernel/Game.CoreKernel.Gameplay/GameplayTracker.h"

#include "meta/Game.Auction/InventoryController.h"

namespace Game::CoreKernel::TintroveCore {

void GameplayTracker::Inject(Injector& in) {
    in(_analytics);
    in(_funnelTracker);
    in(_tricksStatistics);
    in(_progressionManager);
    in(_itemManager);
    in(_auctionInventory);
}

void GameplayTracker::TrackStart(const std::string& source) {
    // A negative index skips the funnel step, but the event below is still logged. Index 3 is
    // reported as LevelStarted4.
    if (const int level = _progressionManager->GlobalLevelID(); level >= 0) {
        _funnelTracker->Track(fmt::format("LevelStarted{}", WrappingAdd(level, 1)));
    }
    _analytics->LogEvent("level_start", {{"param_str_a", source.empty() ? Value() : Value(source)}});
}

void GameplayTracker::TrackWin(std::int64_t totalSeconds, std::int64_t remaining, int softReward) {
    // No 1 is added here, because the win has already moved the index on: the level begun as
    // LevelStarted4 at index 3 ends at index 4 as LevelFinished4.
    _funnelTracker->Track(fmt::format("LevelFinished{}", _progressionManager->GlobalLevelID()));
    _analytics->LogEvent("level_win", {{"param_a", totalSeconds},
                                       {"param_b", remaining},
                                       {"param_c", softReward},
                                       {"param_str_a", TricksAndBoostersToJson()}});
}

void GameplayTracker::TrackLose(int layer, int softReward, std::string_view reason) {
    _analytics->LogEvent("level_lose", LoseProperties(layer, softReward, reason));
}

Progression::ResultParameters GameplayTracker::GetTrackLoseParams(int layer, int softReward,
                                                                  std::string_view reason) const {
    Progression::ResultParameters parameters;
    for (const auto& [key, value] : LoseProperties(layer, softReward, reason)) {
        parameters.Set(key, value.ToString());
    }
    return parameters;
}

Properties GameplayTracker::LoseProperties(int layer, int softReward, std::string_view reason) const {
    return {{"param_a", layer + 1},
            {"param_b", softReward},
            {"param_str_a", TricksAndBoostersToJson()},
            {"param_str_b", reason}};
}

void GameplayTracker::TrackItemGot(const Items::ConsumablePack& pack) {
    const Items::ItemReference& item = pack.Reference();
    // Works out what the player will hold once the reward is granted. A rare item counts towards
    // the total of all rare items, plus the one being won; any other adds its pack to the present
    // amount, so 100 held and 50 won give 150.
    const int holding = _auctionInventory->IsRareItem(item) ? _auctionInventory->CalculateTotalRareItems() + 1
                                                            : WrappingAdd(_itemManager->GetAmount(item), pack.Amount());
    _analytics->LogEvent("item_got", {{"param_a", std::abs(pack.Amount())},
                                      {"param_b", holding},
                                      {"param_str_b", _itemManager->Transcribe(item)},
                                      {"param_str_c", Items::TransactionSource::LEVEL_WIN}});
}

void GameplayTracker::TrackPseudoTrickUsage(const std::string& name, int count) {
    _tricksStatistics->TrackPseudoTrickUsage(name, count);
}

std::string GameplayTracker::TricksAndBoostersToJson() const {
    std::vector<std::string> entries;
    for (const auto& [name, count] : _tricksStatistics->UsageStatistics()) {
        // Boosters with a count of zero are left out, so a run without any gives {}.
        if (count > 0) {
            entries.push_back(fmt::format(R"("{}":"{}")", name, count));
        }
    }
    return "{" + Join(entries, ",") + "}";
}

} // namespace Game::CoreKernel::TintroveCore
