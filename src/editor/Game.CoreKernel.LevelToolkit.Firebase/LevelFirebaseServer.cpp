/*
 * Keeps groups and levels as documents of one collection and works out from the names which level
 * belongs to which group. The list of groups is read from the database whenever it is needed, and
 * nothing is cached between calls. Larger operations are built from smaller ones: a move is a
 * create and a delete, and renaming a group lists the new name, copies the levels and then deletes
 * the old group. Names are checked before writing, because a new group name can change the owner
 * of documents that already exist.
 */
#include "editor/Game.CoreKernel.LevelToolkit.Firebase/LevelFirebaseServer.h"

#include "foundation/Core.Common/Persistence.h"
#include "foundation/Core.Json/Json.h"

namespace Game::LevelEditor {
namespace {

using Result = LevelServer::Result;
using Groups = IDocumentDatabase::Document;

/// Empty when it belongs to none.
std::string GroupOf(const std::string& document, const Groups& groups) {
    std::string owner;
    // With groups "A" and "A_B", the document "A_B_1" begins with both "A_" and "A_B_"; the longer
    // name wins, so it is level "1" of "A_B".
    for (const auto& [group, unused] : groups) {
        if (group.size() > owner.size() && document.starts_with(group + "_")) {
            owner = group;
        }
    }
    return owner;
}

// The group names are the fields of the list document; the values stored with them are not used.
Groups GroupsOf(const Catalog& catalog) {
    Groups groups;
    for (const GroupMetadata& group : catalog) {
        groups.Set(group.ID, "");
    }
    return groups;
}

/// Whether every level would still be in its own group.
bool IsUnambiguous(const Catalog& catalog) {
    // If "A" has a level "B_1", adding a group "A_B" makes this false: the document "A_B_1" would
    // then be taken from "A".
    const Groups groups = GroupsOf(catalog);
    return std::ranges::all_of(catalog, [&](const GroupMetadata& group) {
        return std::ranges::all_of(group.Levels, [&](const std::string& level) {
            return GroupOf(LevelFirebaseServer::GetDocumentName({group.ID, level}), groups) == group.ID;
        });
    });
}

RequestPackage Ambiguous(const std::string& name) {
    return RequestPackage::Refused(fmt::format("The name {} would mix levels of two groups.", name));
}

} // namespace

Task<Catalog> LevelFirebaseServer::LoadMetadata() {
    const Groups groups = co_await ReadGroups();
    const auto documents = co_await _database->GetAll(CollectionName);
    Catalog catalog;
    for (const auto& [id, unused] : groups) {
        GroupMetadata& group = catalog.emplace_back(id);
        for (const auto& [name, fields] : documents) {
            // Documents that belong to no listed group are left out. So is the group list itself,
            // which lies in the same collection but has no underscore in its name.
            if (GroupOf(name, groups) == id) {
                // Skips the group and the underscore: for "A_B_1" and group "A_B" the id starts at
                // position 4 and is "1".
                group.Levels.push_back(name.substr(id.size() + 1));
            }
        }
        group.Sort();
    }
    co_return catalog;
}

Task<std::optional<std::string>> LevelFirebaseServer::Load(LevelPlace place) {
    const auto document = co_await _database->Get(CollectionName, GetDocumentName(place));
    // A document of this name may be a level of another group, which counts as no level here.
    co_return document && !co_await IsForeign(place) ? std::optional(document->at(Data)) : std::nullopt;
}

Result LevelFirebaseServer::Create(LevelPlace place, std::string record) {
    co_return co_await Load(place) ? Occupied(place) : co_await Save(place, record);
}

Result LevelFirebaseServer::Save(LevelPlace place, std::string record) {
    if (co_await IsForeign(place)) {
        co_return Ambiguous(GetDocumentName(place));
    }
    co_await Write(place, record);
    co_return RequestPackage::Done();
}

Result LevelFirebaseServer::MoveLevel(LevelPlace source, LevelPlace target) {
    const auto record = co_await Load(source);
    // The first failed check decides the answer, and the later steps are then not run. The source
    // is deleted only if Create succeeded.
    const RequestPackage written = !record                      ? Missing(source)
                                   : !co_await IsListed(target) ? Missing({target.Group})
                                                                : co_await Create(target, *record);
    co_return written.Success ? co_await DeleteLevel(source) : written;
}

Result LevelFirebaseServer::SwapLevels(LevelPlace first, LevelPlace second) {
    // Both records have to be in memory before either is written, since each write replaces the
    // other level's source.
    const auto firstRecord = co_await Load(first);
    const auto secondRecord = co_await Load(second);
    if (!firstRecord || !secondRecord) {
        co_return Missing(firstRecord ? second : first);
    }
    // Sent together: between the two writes, one of the levels is nowhere but here.
    co_await WhenAll({Write(first, *secondRecord), Write(second, *firstRecord)});
    co_return RequestPackage::Done();
}

Result LevelFirebaseServer::CopyLevel(LevelPlace source, LevelPlace target) {
    const auto record = co_await Load(source);
    co_return !record            ? Missing(source)
    : !co_await IsListed(target) ? Missing({target.Group})
                                 : co_await Save(target, *record);
}

Result LevelFirebaseServer::DeleteLevel(LevelPlace place) {
    // With "A_B" listed, level "B_1" of "A" has the same document name as level "1" of "A_B", and
    // deleting it would remove the other group's level.
    if (co_await IsForeign(place)) {
        co_return Missing(place);
    }
    co_await _database->Delete(CollectionName, GetDocumentName(place));
    co_return RequestPackage::Done();
}

Result LevelFirebaseServer::CreateGroup(std::string group) {
    Catalog catalog = co_await LoadMetadata();
    // A group that is already listed counts as created, and nothing is written.
    if (std::ranges::count(catalog, group, &GroupMetadata::ID) == 0) {
        catalog.push_back({group});
        if (!IsUnambiguous(catalog)) {
            co_return Ambiguous(group);
        }
        co_await _database->Set(CollectionName, GroupsName, GroupsOf(catalog));
    }
    co_return RequestPackage::Done();
}

Result LevelFirebaseServer::RenameGroup(std::string group, std::string newGroup) {
    Catalog catalog = co_await LoadMetadata();
    const auto found = std::ranges::find(catalog, group, &GroupMetadata::ID);
    if (found == catalog.end() || std::ranges::count(catalog, newGroup, &GroupMetadata::ID) > 0) {
        co_return found == catalog.end() ? Missing({group}) : Occupied({newGroup});
    }
    // For a while both groups are listed, each with all the levels.
    const std::vector<std::string> levels = found->Levels;
    catalog.push_back({newGroup, levels});
    if (!IsUnambiguous(catalog)) {
        co_return Ambiguous(newGroup);
    }
    // The new group has to be listed before the copying starts, because CopyLevel refuses a target
    // group that is not.
    co_await _database->Set(CollectionName, GroupsName, GroupsOf(catalog));
    std::vector<Task<>> copies;
    for (const std::string& level : levels) {
        copies.push_back(CopyLevel({group, level}, {newGroup, level}));
    }
    co_await WhenAll(std::move(copies));
    co_return co_await DeleteGroup(group);
}

Result LevelFirebaseServer::DeleteGroup(std::string group) {
    Catalog catalog = co_await LoadMetadata();
    if (const auto found = std::ranges::find(catalog, group, &GroupMetadata::ID); found != catalog.end()) {
        std::vector<Task<>> deletions;
        for (const std::string& level : found->Levels) {
            deletions.push_back(_database->Delete(CollectionName, GetDocumentName({group, level})));
        }
        // The levels go before the list entry. If "A_B" were taken off the list first, a leftover
        // "A_B_1" would turn up as level "B_1" of a group "A".
        co_await WhenAll(std::move(deletions));
        catalog.erase(found);
        co_await _database->Set(CollectionName, GroupsName, GroupsOf(catalog));
    }
    co_return RequestPackage::Done();
}

Task<Groups> LevelFirebaseServer::ReadGroups() {
    // Without a list document there are simply no groups yet.
    co_return (co_await _database->Get(CollectionName, GroupsName)).value_or(Groups());
}

Task<bool> LevelFirebaseServer::IsListed(LevelPlace place) {
    co_return (co_await ReadGroups()).contains(place.Group);
}

Task<bool> LevelFirebaseServer::IsForeign(LevelPlace place) {
    const std::string owner = GroupOf(GetDocumentName(place), co_await ReadGroups());
    // A document without an owner is not foreign, so a group that is not listed yet passes this
    // check.
    co_return !owner.empty() && owner != place.Group;
}

Task<> LevelFirebaseServer::Write(LevelPlace place, std::string record) {
    // The record is parsed and written anew under the ids of its place, so a copied, moved or
    // swapped level does not keep its old ids.
    return _database->Set(CollectionName, GetDocumentName(place), {{Data, RecordOf(LevelFrom(record, place), place)}});
}

void LevelToolkitFirebaseSource::StoreLocally(const ILevel& last) {
    Persistence::Save(LOCAL_CACHE_FILE, Json::Serialize(last));
}

void LevelToolkitFirebaseSource::Inject(Injector& in) {
    Ref<IDocumentDatabase> database;
    in(database);
    // The server takes the database in its constructor, so it is made here, once the injector has
    // supplied it.
    _server = std::make_shared<LevelFirebaseServer>(database);
}

} // namespace Game::LevelEditor
