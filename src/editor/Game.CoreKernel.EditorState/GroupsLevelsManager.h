#pragma once

#include "editor/Game.CoreKernel.EditorState/ILevelEditorLocal.h"
#include "editor/Game.CoreKernel.EditorState/MessageWindows.h"

namespace Game::LevelEditor {

struct GroupsLevelsEvent {
    /// Groups or levels have come, gone or changed places.
    static constexpr std::string_view REFRESH = "GroupsLevelsEvent.REFRESH";
    static constexpr std::string_view LEVEL_LOADED = "GroupsLevelsEvent.LEVEL_LOADED";
    static constexpr std::string_view LEVEL_SAVED = "GroupsLevelsEvent.LEVEL_SAVED";
};

/// A group, with those of its levels that an operation is for.
using GroupData = GroupMetadata;

/// The editor's one way to its catalogue. Each operation shows a notice while it runs, and most end with a result.
/// When the medium fails, the task ends with that error and the notice stays up; only a save reports it itself.
class GroupsLevelsManager final : public Object {
public:
    // Preference keys, for the level that was last opened.
    static constexpr std::string_view LastLevelGroupKey = "GroupsLevelsManager.LastLevelGroupKey";
    static constexpr std::string_view LastLevelIdKey = "GroupsLevelsManager.LastLevelIdKey";

    void Inject(Injector& in) override;

    /// Null until one is opened.
    const std::shared_ptr<ILevel>& CurrentLevel() const { return _currentLevel; }
    const Catalog& Data() const { return _data; }
    bool HasGroupId(std::string_view groupId) const;
    std::vector<std::string> GroupIds() const;
    /// Empty for a group that is not there.
    std::vector<std::string> LevelsOf(std::string_view groupId) const;

    Task<> LoadCatalog();
    Task<> ReloadLevels();
    /// An empty name stands for the first. With content, that is shown and nothing is read.
    Task<> LoadAndPopulate(std::string groupName, std::string levelName, std::string levelContent = {});
    /// Makes the group and the level if they are missing, and asks before it overwrites.
    Task<> SaveLevel(std::string groupName, std::string levelName);

    Task<> CreateGroup(std::string groupId);
    Task<> RenameGroup(std::string groupId, std::string newGroupId);
    Task<> DeleteGroup(GroupData groupData);

    Task<> DeleteLevelsProcess(GroupData groupData);
    Task<> MoveToGroup(GroupData data, std::string targetGroupId);
    Task<> CopyToGroup(GroupData data, std::string targetGroupId);
    /// One new id for each level.
    Task<> RenameLevels(GroupData data, std::vector<std::string> newLevelsIds);
    Task<> SwapLevels(std::string fromGroupId, std::string fromLevelId, std::string toGroupId, std::string toLevelId);

    // The HUD sets these.
    Ref<MessageModalWindow> MessageDialog;
    Ref<InfoModalWindow> InfoDialog;
    Ref<ConfirmationModalWindow> ConfirmationDialog;

private:
    /// One level's share of a batch.
    struct Step {
        ILevelSource::Result Request;
        /// What it was to do, for the notice of its failure.
        std::string Action;
    };

    bool HasLevel(std::string_view groupId, const std::string& levelId) const;
    void Open(std::shared_ptr<ILevel> level);
    Task<> Store(std::string groupName, std::string levelName);
    /// Reports a refusal, and gives whether there was none.
    Task<bool> Succeeds(ILevelSource::Result request, std::string action, std::string title);
    Task<bool> EnsureGroup(std::string groupId, std::string action);
    Task<> ChangeGroup(ILevelSource::Result request, std::string action, std::string title, std::string success);
    Task<> RunBatch(std::size_t count, std::function<Step(std::size_t)> start, std::string title, std::string success);
    void UpdateMessage(std::string message);
    /// In place of the notice.
    void ShowResult(std::string title, std::string message);

    Ref<ILevelSource> _levelSource;
    Ref<ILevelEditorLocal> _levelEditorLocal;
    Ref<EventDispatcher> _dispatcher;
    std::shared_ptr<ILevel> _currentLevel;
    Catalog _data;
};

} // namespace Game::LevelEditor
