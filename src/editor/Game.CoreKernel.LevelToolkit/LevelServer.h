#pragma once

#include "interfaces/Game.Interface.LevelEditor/ILevelSource.h"

namespace Game::LevelEditor {

/// Where a level is stored.
struct LevelPlace {
    bool operator==(const LevelPlace&) const = default;

    std::string Group;
    std::string Level;
};

/// A medium that keeps the catalogue. It is never asked to move or swap something onto itself.
class LevelServer : public Object {
public:
    using Result = ILevelSource::Result;

    /// Whether the medium can hold a group or level of this name.
    virtual bool Accepts(std::string_view id) const { return !id.empty(); }

    virtual Task<Catalog> LoadMetadata() = 0;
    /// The stored record's text; none when there is no such level.
    virtual Task<std::optional<std::string>> Load(LevelPlace place) = 0;
    virtual Result Create(LevelPlace place, std::string record) = 0;
    virtual Result Save(LevelPlace place, std::string record) = 0;

    virtual Result MoveLevel(LevelPlace source, LevelPlace target) = 0;
    virtual Result SwapLevels(LevelPlace first, LevelPlace second) = 0;
    virtual Result CopyLevel(LevelPlace source, LevelPlace target) = 0;
    virtual Result DeleteLevel(LevelPlace place) = 0;

    virtual Result CreateGroup(std::string group) = 0;
    virtual Result RenameGroup(std::string group, std::string newGroup) = 0;
    virtual Result DeleteGroup(std::string group) = 0;

    /// The stored form of a level, under the ids of `place`.
    static std::string RecordOf(LevelToolkit level, const LevelPlace& place);
    /// Only the data comes from the record: the ids are those of the place.
    static LevelToolkit LevelFrom(std::string_view record, const LevelPlace& place);

protected:
    static RequestPackage Missing(const LevelPlace& place);
    static RequestPackage Occupied(const LevelPlace& place);
};

} // namespace Game::LevelEditor
