/*
 * Fills and describes a stored level, and keeps a group's level ids in the order that
 * `NumericStringComparer` defines.
 */
#include "interfaces/Game.Interface.LevelEditor/ILevelSource.h"

namespace Game::LevelEditor {

void LevelToolkit::Describe(Fields& field) {
    field("groupId", GroupID);
    field("id", ID);
    field("data", Data);
    field("meta", Meta);
}

void LevelToolkit::Update(JsonValue data, std::string groupID, std::string id) {
    Data = std::move(data);
    GroupID = std::move(groupID);
    ID = std::move(id);
}

void GroupMetadata::Sort() {
    // By insertion, since the comparison is not transitive (2 < 10 < 1a < 2), which the standard sorts do not allow.
    for (std::size_t sorted = 1; sorted < Levels.size(); ++sorted) {
        // Only a strictly greater neighbour is swapped, so ids that compare equal, such as "7" and
        // "07", keep their order.
        for (std::size_t i = sorted; i > 0 && NumericStringComparer(Levels[i - 1], Levels[i]) > 0; --i) {
            std::swap(Levels[i - 1], Levels[i]);
        }
    }
}

// One id that is no number makes both compare as text: "10" comes before "1a".
int NumericStringComparer(std::string_view x, std::string_view y) {
    const auto first = ParseInt(x);
    const auto second = ParseInt(y);
    return first && second ? int(*first > *second) - int(*first < *second) : ToUpper(x).compare(ToUpper(y));
}

} // namespace Game::LevelEditor
