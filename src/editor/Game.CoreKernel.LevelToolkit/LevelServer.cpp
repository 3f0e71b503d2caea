/*
 * Converts levels to and from their stored text and words the common refusals, for the servers to
 * share.
 */
#include "editor/Game.CoreKernel.LevelToolkit/LevelServer.h"

#include "foundation/Core.Json/Json.h"

namespace Game::LevelEditor {
namespace {

std::string NameOf(const LevelPlace& place) {
    // A place without a level stands for the group itself, so {"G1", ""} reads "Group G1".
    return place.Level.empty() ? "Group " + place.Group : fmt::format("Level {} of group {}", place.Level, place.Group);
}

} // namespace

std::string LevelServer::RecordOf(LevelToolkit level, const LevelPlace& place) {
    level.Update(level.Data, place.Group, place.Level);
    return Json::Serialize(level, Formatting::Compact, JsonSettings::Plain());
}

LevelToolkit LevelServer::LevelFrom(std::string_view record, const LevelPlace& place) {
    // A record that cannot be parsed is not reported as a failure: the level then has the data of
    // a default LevelToolkit.
    return {place.Group, place.Level, Json::Deserialize<LevelToolkit>(record).value_or(LevelToolkit()).Data};
}

RequestPackage LevelServer::Missing(const LevelPlace& place) {
    return RequestPackage::Refused(NameOf(place) + " does not exist.");
}

RequestPackage LevelServer::Occupied(const LevelPlace& place) {
    return RequestPackage::Refused(NameOf(place) + " already exists.");
}

} // namespace Game::LevelEditor
