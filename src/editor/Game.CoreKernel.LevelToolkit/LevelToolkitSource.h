#pragma once

#include "editor/Game.CoreKernel.LevelToolkit/LevelServer.h"

namespace Game::LevelEditor {

/// A level source over any medium. It checks the names, and remembers the last level.
class LevelToolkitSource : public Object, public ILevelSource {
public:
    const std::shared_ptr<ILevel>& Last() const final { return _last; }
    void SetLast(std::shared_ptr<ILevel> level) final { _last = std::move(level); }

    Task<Catalog> GetCatalog() final { return _server->LoadMetadata(); }
    Task<std::shared_ptr<ILevel>> Load(std::string groupID, std::string levelID) final;
    Result Save(std::shared_ptr<ILevel> level) final;

    Result CreateLevel(std::string groupID, std::string levelID) final;
    Result MoveLevel(std::string sourceGroupId, std::string targetGroupId, std::string levelId) final;
    Result SwapLevels(std::string sourceGroupId, std::string sourceLevelId, std::string targetGroupId,
                      std::string targetLevelId) final;
    Result CopyLevel(std::string sourceGroupId, std::string targetGroupId, std::string levelId) final;
    Result RenameLevel(std::string groupID, std::string levelID, std::string targetLevelId) final;
    Result DeleteLevel(std::string groupID, std::string levelID) final;

    Result CreateGroup(std::string groupID) final;
    Result RenameGroup(std::string groupID, std::string newGroupID) final;
    Result DeleteGroup(std::string groupID) final;

protected:
    /// A derived source makes it when it is injected.
    std::shared_ptr<LevelServer> _server;

private:
    /// The refusal for the first id that the medium cannot hold, if any.
    std::optional<Result> Refusal(std::initializer_list<std::string_view> ids) const;
    Result Transfer(Result (LevelServer::*operation)(LevelPlace, LevelPlace), LevelPlace source, LevelPlace target);

    std::shared_ptr<ILevel> _last;
};

} // namespace Game::LevelEditor
