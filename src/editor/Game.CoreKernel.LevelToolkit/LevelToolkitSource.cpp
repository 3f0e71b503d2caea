/*
 * Stands between the editor and the storage server: it checks names, handles requests that change
 * nothing, and passes the rest on. Whatever the server cannot hold as a name is answered here with
 * a refusal, so the server is not called with it. Transfers between two places share one path,
 * which also keeps the server from being asked to move something onto itself. The server has to be
 * set before any of these methods is called, since even the name check asks it.
 */
#include "editor/Game.CoreKernel.LevelToolkit/LevelToolkitSource.h"

namespace Game::LevelEditor {

using Result = ILevelSource::Result;

Task<std::shared_ptr<ILevel>> LevelToolkitSource::Load(std::string groupID, std::string levelID) {
    Log::Info("[LevelToolkitSource] Load {}/{}", groupID, levelID);
    const LevelPlace place{groupID, levelID};
    // A name the server does not accept is treated like a level that does not exist, so the result
    // is null and not an error.
    const auto record = Refusal({groupID, levelID}) ? std::nullopt : co_await _server->Load(place);
    // _last follows the outcome: a failed load sets it to null.
    co_return _last = record ? std::make_shared<ILevel>(LevelServer::LevelFrom(*record, place)) : nullptr;
}

Result LevelToolkitSource::Save(std::shared_ptr<ILevel> level) {
    const LevelPlace place{Require(level).GroupID, level->ID};
    const auto refusal = Refusal({place.Group, place.Level});
    const RequestPackage package =
        co_await (refusal ? *refusal : _server->Save(place, LevelServer::RecordOf(*level, place)));
    // Set whether the save succeeded or was refused, so _last is not proof that the level was
    // stored.
    _last = level;
    if (package.Success) {
        Log::Info("[LevelToolkitSource] Saved {}, data: {}", level->ID, level->Data.ToText());
    }
    co_return package;
}

Result LevelToolkitSource::CreateLevel(std::string groupID, std::string levelID) {
    const LevelPlace place{groupID, levelID};
    // A new level starts with an empty JSON object as its data.
    const auto level = std::make_shared<ILevel>(groupID, levelID, JsonValue::Parse("{}"));
    const auto refusal = Refusal({groupID, levelID});
    const RequestPackage package =
        co_await (refusal ? *refusal : _server->Create(place, LevelServer::RecordOf(*level, place)));
    _last = level;
    if (package.Success) {
        Log::Info("[LevelToolkitSource] Created level {} in group {}", levelID, groupID);
    }
    co_return package;
}

Result LevelToolkitSource::MoveLevel(std::string sourceGroupId, std::string targetGroupId, std::string levelId) {
    return Transfer(&LevelServer::MoveLevel, {sourceGroupId, levelId}, {targetGroupId, levelId});
}

Result LevelToolkitSource::SwapLevels(std::string sourceGroupId, std::string sourceLevelId, std::string targetGroupId,
                                      std::string targetLevelId) {
    return Transfer(&LevelServer::SwapLevels, {sourceGroupId, sourceLevelId}, {targetGroupId, targetLevelId});
}

Result LevelToolkitSource::CopyLevel(std::string sourceGroupId, std::string targetGroupId, std::string levelId) {
    return Transfer(&LevelServer::CopyLevel, {sourceGroupId, levelId}, {targetGroupId, levelId});
}

Result LevelToolkitSource::RenameLevel(std::string groupID, std::string levelID, std::string targetLevelId) {
    // Renaming a level is a move within its group, so a target id already in use is handled as it
    // is for a move.
    return Transfer(&LevelServer::MoveLevel, {groupID, levelID}, {groupID, targetLevelId});
}

Result LevelToolkitSource::DeleteLevel(std::string groupID, std::string levelID) {
    const auto refusal = Refusal({groupID, levelID});
    return refusal ? *refusal : _server->DeleteLevel({groupID, levelID});
}

Result LevelToolkitSource::CreateGroup(std::string groupID) {
    if (const auto refusal = Refusal({groupID})) {
        return *refusal;
    }
    Log::Info("[LevelToolkitSource] Created group {}", groupID);
    return _server->CreateGroup(groupID);
}

Result LevelToolkitSource::RenameGroup(std::string groupID, std::string newGroupID) {
    if (const auto refusal = Refusal({groupID, newGroupID})) {
        return *refusal;
    }
    // A rename to the same name is done without the server, which would find the new name already
    // taken.
    return groupID == newGroupID ? Result::FromResult(RequestPackage::Done())
                                 : _server->RenameGroup(groupID, newGroupID);
}

Result LevelToolkitSource::DeleteGroup(std::string groupID) {
    const auto refusal = Refusal({groupID});
    return refusal ? *refusal : _server->DeleteGroup(groupID);
}

// Reports the first name that the server does not accept, and nothing if all can be used. The list
// holds views, so the strings must outlive the call.
std::optional<Result> LevelToolkitSource::Refusal(std::initializer_list<std::string_view> ids) const {
    for (const std::string_view id : ids) {
        if (!_server->Accepts(id)) {
            return Result::FromResult(RequestPackage::Refused(fmt::format("'{}' cannot be used as a name.", id)));
        }
    }
    return std::nullopt;
}

Result LevelToolkitSource::Transfer(Result (LevelServer::*operation)(LevelPlace, LevelPlace), LevelPlace source,
                                    LevelPlace target) {
    // Names are checked before the places are compared, so a bad name is refused even when source
    // and target are the same.
    if (const auto refusal = Refusal({source.Group, source.Level, target.Group, target.Level})) {
        return *refusal;
    }
    // Equal places count as done without a look at whether the level exists. Otherwise the call
    // through the member pointer is still virtual, so the override of the actual server runs.
    return source == target ? Result::FromResult(RequestPackage::Done()) : (*_server.*operation)(source, target);
}

} // namespace Game::LevelEditor
