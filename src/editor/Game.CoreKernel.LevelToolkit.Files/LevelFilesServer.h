#pragma once

#include "editor/Game.CoreKernel.LevelToolkit/LevelToolkitSource.h"
#include "engine/platform/FileSystem.h"

namespace Game::LevelEditor {

/// A folder for each group, and in it a file for each level, named by its id alone. It works inside the call.
class LevelFilesServer final : public LevelServer {
public:
    explicit LevelFilesServer(Path root) : _root(std::move(root)) {}

    /// Only what is a plain file name, so that nothing leaves the root.
    bool Accepts(std::string_view id) const override;

    Task<Catalog> LoadMetadata() override;
    Task<std::optional<std::string>> Load(LevelPlace place) override;
    Result Create(LevelPlace place, std::string record) override;
    Result Save(LevelPlace place, std::string record) override;

    Result MoveLevel(LevelPlace source, LevelPlace target) override;
    Result SwapLevels(LevelPlace first, LevelPlace second) override;
    Result CopyLevel(LevelPlace source, LevelPlace target) override;
    Result DeleteLevel(LevelPlace place) override;

    Result CreateGroup(std::string group) override;
    Result RenameGroup(std::string group, std::string newGroup) override;
    /// Only an empty one.
    Result DeleteGroup(std::string group) override;

private:
    Path FileOf(const LevelPlace& place) const { return _root / place.Group / place.Level; }
    bool Has(const LevelPlace& place) const;

    Path _root;
};

/// Keeps its folders in the data folder.
class LevelToolkitFilesSource final : public LevelToolkitSource {
public:
    static Path Root();

    void OnInjected() override { _server = std::make_shared<LevelFilesServer>(Root()); }
};

} // namespace Game::LevelEditor
