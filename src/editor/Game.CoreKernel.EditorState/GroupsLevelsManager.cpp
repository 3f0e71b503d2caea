/*
 * Keeps the catalogue of groups and the open level, and runs the editor's operations on them as
 * coroutines. An operation that changes the source shows MessageDialog, sends its requests and,
 * after a success, reloads the catalogue, dispatches an event and reports in InfoDialog. Lookups
 * read the copy in `_data`, so a change made at the source becomes visible to them only after
 * LoadCatalog. Group changes share ChangeGroup, operations over several levels share RunBatch, and
 * saving, moving and copying use EnsureGroup to create a target group first.
 */
#include "editor/Game.CoreKernel.EditorState/GroupsLevelsManager.h"

#include "engine/platform/Preferences.h"

namespace Game::LevelEditor {

void GroupsLevelsManager::Inject(Injector& in) {
    in.Optional(_levelSource);
    in.Optional(_levelEditorLocal);
    in(_dispatcher);
}

bool GroupsLevelsManager::HasGroupId(std::string_view groupId) const {
    return std::ranges::count(_data, groupId, &GroupMetadata::ID) > 0;
}

std::vector<std::string> GroupsLevelsManager::GroupIds() const {
    std::vector<std::string> ids;
    std::ranges::transform(_data, std::back_inserter(ids), &GroupMetadata::ID);
    return ids;
}

std::vector<std::string> GroupsLevelsManager::LevelsOf(std::string_view groupId) const {
    const auto group = std::ranges::find(_data, groupId, &GroupMetadata::ID);
    // An unknown group gives an empty list, just like a group without levels. The result is a copy
    // that the caller may filter.
    return group == _data.end() ? std::vector<std::string>() : group->Levels;
}

bool GroupsLevelsManager::HasLevel(std::string_view groupId, const std::string& levelId) const {
    return std::ranges::count(LevelsOf(groupId), levelId) > 0;
}

Task<> GroupsLevelsManager::LoadCatalog() {
    // The old catalogue stays in use until the new one has arrived. No event is dispatched here.
    _data = co_await _levelSource->GetCatalog();
}

Task<> GroupsLevelsManager::ReloadLevels() {
    MessageDialog->Show({"Reload levels"});
    co_await LoadCatalog();
    MessageDialog->Hide();
}

Task<> GroupsLevelsManager::LoadAndPopulate(std::string groupName, std::string levelName, std::string levelContent) {
    MessageDialog->Show({fmt::format("Load {} from {}", levelName, groupName)});
    std::shared_ptr<ILevel> level;
    if (!levelContent.empty()) {
        level = std::make_shared<ILevel>(groupName, levelName, JsonValue::Parse(levelContent));
    } else {
        // Empty names fall back to the first entries: with a first group "A" holding "1" and "2",
        // two empty names load "1" from "A". An unknown group keeps its name, so the error below
        // can report it.
        if (groupName.empty() && !_data.empty()) {
            groupName = _data.front().ID;
        }
        if (const auto levels = LevelsOf(groupName); levelName.empty() && !levels.empty()) {
            levelName = levels.front();
        }
        if (HasLevel(groupName, levelName)) {
            level = co_await _levelSource->Load(groupName, levelName);
        }
    }

    if (level) {
        // Only a level the catalogue lists is remembered as the last one, so content given under
        // another name leaves the preference alone.
        if (HasLevel(groupName, levelName)) {
            Preferences::Current().SetString(LastLevelGroupKey, groupName);
            Preferences::Current().SetString(LastLevelIdKey, levelName);
        }
        Open(level);
    } else if (!HasGroupId(groupName)) {
        Log::Error("[LevelEditor] There is no group with name {}!", groupName);
        // An unknown group opens a blank level even over an open one, whereas a missing level in a
        // known group keeps what is open. An empty catalogue with no name given ends here too.
        Open(std::make_shared<ILevel>());
    } else {
        Log::Error("[LevelEditor] There is no level {} in group {}!", levelName, groupName);
        if (!_currentLevel) {
            Open(std::make_shared<ILevel>());
        }
    }
    MessageDialog->Hide();
}

void GroupsLevelsManager::Open(std::shared_ptr<ILevel> level) {
    _currentLevel = std::move(level);
    _levelSource->SetLast(_currentLevel);
    // Not awaited, so the event below may go out while the editor is still being filled.
    _levelEditorLocal->Populate(_currentLevel).Forget();
    _dispatcher->Dispatch(GroupsLevelsEvent::LEVEL_LOADED);
}

Task<> GroupsLevelsManager::SaveLevel(std::string groupName, std::string levelName) {
    MessageDialog->Show({fmt::format("Save {} to {}", levelName, groupName)});
    try {
        co_await Store(groupName, levelName);
    } catch (const Cancelled&) {
        // Passed on, so a cancellation isn't reported as a failed save.
        throw;
    } catch (const std::exception& error) {
        Log::Exception();
        ShowResult("Save Level " + levelName, error.what());
    }
}

Task<> GroupsLevelsManager::Store(std::string groupName, std::string levelName) {
    if (!co_await EnsureGroup(groupName, "create " + groupName)) {
        co_return;
    }
    if (!_currentLevel) {
        _currentLevel = std::make_shared<ILevel>();
    }
    // A pointer of its own, so the same level is saved even if another one is opened during the
    // waits below.
    const std::shared_ptr<ILevel> level = _currentLevel;
    // The editor's data is taken before the waits below, so later edits aren't part of this save.
    level->Update(JsonValue::Parse(_levelEditorLocal->GetLevelData()->ToJson()), groupName, levelName);

    const std::string title = "Save Level " + levelName;
    if (HasLevel(groupName, levelName)) {
        const CompletionSource<bool> answer;
        ConfirmationDialog->Show(
            {title, fmt::format("Level with name {} already exists. Do you want to override it?", levelName), answer});
        if (!co_await answer.GetTask()) {
            MessageDialog->Hide();
            co_return;
        }
    } else if (!co_await Succeeds(_levelSource->CreateLevel(groupName, levelName),
                                  fmt::format("create {} in {}", levelName, groupName), "Create Level " + levelName)) {
        co_return;
    }

    if (const RequestPackage saved = co_await _levelSource->Save(level); !saved.Success) {
        ShowResult(title, saved.Error);
        co_return;
    }
    // Reloaded before the event, so that listeners already find the new level.
    co_await LoadCatalog();
    _dispatcher->Dispatch(GroupsLevelsEvent::LEVEL_SAVED);
    ShowResult(title, "Save success!");
}

Task<> GroupsLevelsManager::CreateGroup(std::string groupId) {
    MessageDialog->Show({"Create group " + groupId});
    co_await ChangeGroup(_levelSource->CreateGroup(groupId), "create " + groupId, "Create Group " + groupId,
                         "Create " + groupId);
}

Task<> GroupsLevelsManager::RenameGroup(std::string groupId, std::string newGroupId) {
    const std::string change = groupId + " to " + newGroupId;
    MessageDialog->Show({"Rename group " + change});
    co_await ChangeGroup(_levelSource->RenameGroup(groupId, newGroupId), "rename " + change, "Rename Group " + groupId,
                         "Rename " + change);
}

Task<> GroupsLevelsManager::DeleteGroup(GroupData groupData) {
    if (!groupData.Levels.empty()) {
        // Awaited, so the requests for the levels are over before the one for the group is sent.
        co_await DeleteLevelsProcess(groupData);
    }
    const std::string& id = groupData.ID;
    MessageDialog->Show({"Delete group " + id});
    co_await ChangeGroup(_levelSource->DeleteGroup(id), "delete " + id, "Delete Group " + id, "Delete " + id);
}

Task<> GroupsLevelsManager::DeleteLevelsProcess(GroupData groupData) {
    MessageDialog->Show({fmt::format("Delete {} Levels from Group {}", groupData.Levels.size(), groupData.ID)});
    // Captures by reference, which holds because this coroutine's frame lives on while it awaits
    // RunBatch.
    const auto start = [&](std::size_t index) -> Step {
        const std::string& level = groupData.Levels[index];
        return {_levelSource->DeleteLevel(groupData.ID, level),
                fmt::format("delete level {} from group {}", level, groupData.ID)};
    };
    co_await RunBatch(groupData.Levels.size(), start, "Delete Levels from : " + groupData.ID, "Delete success!");
}

Task<> GroupsLevelsManager::MoveToGroup(GroupData data, std::string targetGroupId) {
    MessageDialog->Show({fmt::format("Moves {} from Group {} to {}", data.Levels.size(), data.ID, targetGroupId)});
    const auto start = [&](std::size_t index) -> Step {
        return {_levelSource->MoveLevel(data.ID, targetGroupId, data.Levels[index]),
                fmt::format("move level {} to group {}", data.Levels[index], targetGroupId)};
    };
    // If the target group can't be created, no level is moved and the error has been shown.
    // `start` sends nothing until RunBatch calls it.
    if (co_await EnsureGroup(targetGroupId, "create group " + targetGroupId)) {
        co_await RunBatch(data.Levels.size(), start, fmt::format("Move Levels from : {} to {}", data.ID, targetGroupId),
                          "Move success!");
    }
}

Task<> GroupsLevelsManager::CopyToGroup(GroupData data, std::string targetGroupId) {
    MessageDialog->Show({fmt::format("Copy {} from Group {} to {}", data.Levels.size(), data.ID, targetGroupId)});
    const auto start = [&](std::size_t index) -> Step {
        return {_levelSource->CopyLevel(data.ID, targetGroupId, data.Levels[index]),
                fmt::format("copy level {} to group {}", data.Levels[index], targetGroupId)};
    };
    if (co_await EnsureGroup(targetGroupId, "create group " + targetGroupId)) {
        co_await RunBatch(data.Levels.size(), start, fmt::format("Copy Levels from : {} to {}", data.ID, targetGroupId),
                          "Copy success!");
    }
}

Task<> GroupsLevelsManager::RenameLevels(GroupData data, std::vector<std::string> newLevelsIds) {
    MessageDialog->Show({fmt::format("Rename levels {}", data.Levels.size())});
    const auto start = [&](std::size_t index) -> Step {
        // Names pair up by index. `at` throws when there are fewer names than levels, before the
        // request for that level is made.
        const std::string change = data.Levels[index] + " to " + newLevelsIds.at(index);
        UpdateMessage("[LevelEditor] Rename " + change);
        return {_levelSource->RenameLevel(data.ID, data.Levels[index], newLevelsIds[index]), "rename level " + change};
    };
    co_await RunBatch(data.Levels.size(), start, "Rename Levels from : " + data.ID, "Rename success!");
}

Task<> GroupsLevelsManager::SwapLevels(std::string fromGroupId, std::string fromLevelId, std::string toGroupId,
                                       std::string toLevelId) {
    const std::string pair = fmt::format("{}:{}<->{}:{}", fromGroupId, fromLevelId, toGroupId, toLevelId);
    MessageDialog->Show({"Swap Levels " + pair});
    const RequestPackage swapped = co_await _levelSource->SwapLevels(fromGroupId, fromLevelId, toGroupId, toLevelId);
    if (!swapped.Success) {
        UpdateMessage("[LevelEditor] Failed to swap levels " + pair);
        Log::Error("{}", swapped.Error);
        MessageDialog->Hide();
        co_return;
    }
    co_await LoadCatalog();
    _dispatcher->Dispatch(GroupsLevelsEvent::REFRESH);
    ShowResult("Levels Swapped", pair);
}

// Awaits one request and turns a failure into a log entry and an error box. Success shows nothing,
// so that a caller can go on with further steps before it reports.
Task<bool> GroupsLevelsManager::Succeeds(ILevelSource::Result request, std::string action, std::string title) {
    const RequestPackage package = co_await request;
    if (!package.Success) {
        Log::Error("[LevelEditor] Failed to {}", action);
        ShowResult(title, package.Error);
    }
    co_return package.Success;
}

Task<bool> GroupsLevelsManager::EnsureGroup(std::string groupId, std::string action) {
    if (HasGroupId(groupId)) {
        co_return true;
    }
    // A new group doesn't enter `_data` here; HasGroupId finds it only after the next LoadCatalog.
    co_return co_await Succeeds(_levelSource->CreateGroup(groupId), action, "Create Group " + groupId);
}

Task<> GroupsLevelsManager::ChangeGroup(ILevelSource::Result request, std::string action, std::string title,
                                        std::string success) {
    if (co_await Succeeds(request, action, title)) {
        co_await LoadCatalog();
        ShowResult(title, success + "\n success!");
        _dispatcher->Dispatch(GroupsLevelsEvent::REFRESH);
    }
}

// Sends the requests one after another, and a failed package doesn't stop the rest. If the second
// of three fails with "locked", the catalogue is still reloaded once, and the result shows
// "locked" instead of the success text. A count of zero sends nothing and reports success.
Task<> GroupsLevelsManager::RunBatch(std::size_t count, std::function<Step(std::size_t)> start, std::string title,
                                     std::string success) {
    bool anyDone = false;
    std::string errors;
    for (std::size_t index = 0; index < count; ++index) {
        const Step step = start(index);
        if (const RequestPackage package = co_await step.Request; package.Success) {
            anyDone = true;
        } else {
            // The line break keeps this non-empty even when a package brings no error text, so a
            // failure can't read as success.
            errors += package.Error + "\n";
            UpdateMessage("[LevelEditor] Failed to " + step.Action);
        }
    }
    if (anyDone) {
        co_await LoadCatalog();
        _dispatcher->Dispatch(GroupsLevelsEvent::REFRESH);
    }
    ShowResult(title, errors.empty() ? success : errors);
}

void GroupsLevelsManager::UpdateMessage(std::string message) {
    MessageDialog->Model.Message = std::move(message);
    MessageDialog->Refresh();
}

void GroupsLevelsManager::ShowResult(std::string title, std::string message) {
    // Closes the progress message. A path that doesn't end here must hide it itself, or it stays
    // on screen.
    MessageDialog->Hide();
    InfoDialog->Show({std::move(title), std::move(message)});
}

} // namespace Game::LevelEditor
