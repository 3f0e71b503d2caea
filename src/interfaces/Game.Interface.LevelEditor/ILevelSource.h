#pragma once

#include "foundation/Core.Common/Common.h"

namespace Game::LevelEditor {

/// A level as it is stored.
struct LevelToolkit {
    void Describe(Fields& field);
    /// Leaves `Meta` as it is.
    void Update(JsonValue data, std::string groupID, std::string id);

    std::string GroupID;
    std::string ID;
    /// The level's own JSON. Without any, the editor shows a new level.
    JsonValue Data;
    JsonValue Meta = JsonValue::Parse("{}");
};

using ILevel = LevelToolkit;

struct GroupMetadata {
    /// By `NumericStringComparer`.
    void Sort();

    std::string ID;
    /// The ids of its levels.
    std::vector<std::string> Levels;
};

using Catalog = std::vector<GroupMetadata>;

/// Negative if `x` comes first: by value when both are numbers, and else as text without regard to case.
int NumericStringComparer(std::string_view x, std::string_view y);

/// How an operation on the catalogue went.
struct RequestPackage {
    static RequestPackage Done() { return {true}; }
    static RequestPackage Refused(std::string error) { return {false, std::move(error)}; }

    bool Success = false;
    /// Why it was refused.
    std::string Error;
};

/// The catalogue of levels that the editor works on. An operation that cannot be done is refused, and changes nothing;
/// one whose medium fails ends with that error.
class ILevelSource {
public:
    using Result = Task<RequestPackage>;

    virtual ~ILevelSource() = default;

    /// The level last loaded, saved, created or set. Null at first.
    virtual const std::shared_ptr<ILevel>& Last() const = 0;
    virtual void SetLast(std::shared_ptr<ILevel> level) = 0;

    virtual Task<Catalog> GetCatalog() = 0;
    /// Null when there is no such level.
    virtual Task<std::shared_ptr<ILevel>> Load(std::string groupID, std::string levelID) = 0;
    /// Under its own ids, in place of what is there.
    virtual Result Save(std::shared_ptr<ILevel> level) = 0;

    /// An empty level. Refused if there is one.
    virtual Result CreateLevel(std::string groupID, std::string levelID) = 0;
    virtual Result MoveLevel(std::string sourceGroupId, std::string targetGroupId, std::string levelId) = 0;
    virtual Result SwapLevels(std::string sourceGroupId, std::string sourceLevelId, std::string targetGroupId,
                              std::string targetLevelId) = 0;
    virtual Result CopyLevel(std::string sourceGroupId, std::string targetGroupId, std::string levelId) = 0;
    virtual Result RenameLevel(std::string groupID, std::string levelID, std::string targetLevelId) = 0;
    virtual Result DeleteLevel(std::string groupID, std::string levelID) = 0;

    virtual Result CreateGroup(std::string groupID) = 0;
    virtual Result RenameGroup(std::string groupID, std::string newGroupID) = 0;
    virtual Result DeleteGroup(std::string groupID) = 0;
};

} // namespace Game::LevelEditor
