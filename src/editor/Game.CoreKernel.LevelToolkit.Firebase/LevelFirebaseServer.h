#pragma once

#include "editor/Game.CoreKernel.LevelToolkit/LevelToolkitSource.h"
#include "interfaces/Core.Interface.Documents/IDocumentDatabase.h"

namespace Game::LevelEditor {

/// The designers' shared catalogue: one document lists the groups, and each level is a document named by its group, an
/// underscore and its id. Group names may hold underscores too, so a document belongs to the longest listed group that
/// its name begins with, and whatever would put one into another group is refused.
/// There are no transactions. Every operation writes before it deletes, so one that is cut short loses nothing.
class LevelFirebaseServer final : public LevelServer {
public:
    static constexpr const char* CollectionName = "levels";
    static constexpr const char* GroupsName = "groups";
    static constexpr const char* Data = "data";

    static std::string GetDocumentName(const LevelPlace& place) { return place.Group + "_" + place.Level; }

    explicit LevelFirebaseServer(Ref<IDocumentDatabase> database) : _database(std::move(database)) {}

    Task<Catalog> LoadMetadata() override;
    Task<std::optional<std::string>> Load(LevelPlace place) override;
    Result Create(LevelPlace place, std::string record) override;
    Result Save(LevelPlace place, std::string record) override;

    Result MoveLevel(LevelPlace source, LevelPlace target) override;
    Result SwapLevels(LevelPlace first, LevelPlace second) override;
    /// Replaces a level at the target.
    Result CopyLevel(LevelPlace source, LevelPlace target) override;
    Result DeleteLevel(LevelPlace place) override;

    Result CreateGroup(std::string group) override;
    Result RenameGroup(std::string group, std::string newGroup) override;
    /// With its levels.
    Result DeleteGroup(std::string group) override;

private:
    using Document = IDocumentDatabase::Document;

    Task<Document> ReadGroups();
    /// Whether the place's group is listed. A level moved into another group would be hidden until it is.
    Task<bool> IsListed(LevelPlace place);
    /// Whether the place's document would belong to another group.
    Task<bool> IsForeign(LevelPlace place);
    Task<> Write(LevelPlace place, std::string record);

    Ref<IDocumentDatabase> _database;
};

class LevelToolkitFirebaseSource final : public LevelToolkitSource {
public:
    static constexpr const char* LOCAL_CACHE_FILE = "EditorFirebaseLevel.json";

    /// A copy on this device, for debugging.
    static void StoreLocally(const ILevel& last);

    void Inject(Injector& in) override;
};

} // namespace Game::LevelEditor
