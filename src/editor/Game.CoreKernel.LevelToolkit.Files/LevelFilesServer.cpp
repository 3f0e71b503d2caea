/*
 * Stores the level catalogue as plain folders and files, so that the directory tree itself is the
 * list of groups and levels. Each operation checks what exists, answers with a refusal if the
 * names do not fit, and otherwise does its work with renames where it can. Ids become path parts
 * directly, so callers have to pass them through Accepts first.
 */
#include "editor/Game.CoreKernel.LevelToolkit.Files/LevelFilesServer.h"

#include "engine/platform/Platform.h"

namespace Game::LevelEditor {
namespace {

using Result = LevelServer::Result;

FileSystem& Files() {
    return *Platform::Current().Files;
}

} // namespace

Path LevelToolkitFilesSource::Root() {
    return Platform::Current().DataFolder / "Assets/Editor Default Resources/Levels";
}

bool LevelFilesServer::Accepts(std::string_view id) const {
    // The length is given because the literal holds a null character, at which a view made from
    // the bare literal would end.
    constexpr std::string_view separators("/\\\0", 3);
    return !id.empty() && id != "." && id != ".." && id.find_first_of(separators) == std::string_view::npos;
}

Task<Catalog> LevelFilesServer::LoadMetadata() {
    // Creating the root first lets a first run list an empty catalogue.
    Files().CreateDirectories(_root);
    Catalog catalog;
    for (const Path& folder : Files().List(_root)) {
        // Loose files in the root are no groups, and below, folders inside a group are no levels.
        if (!Files().IsDirectory(folder)) {
            continue;
        }
        GroupMetadata& group = catalog.emplace_back(folder.filename());
        for (const Path& file : Files().List(folder)) {
            if (Files().IsFile(file)) {
                group.Levels.push_back(file.filename());
            }
        }
    }
    co_return catalog;
}

Task<std::optional<std::string>> LevelFilesServer::Load(LevelPlace place) {
    co_return Files().Read(FileOf(place));
}

Result LevelFilesServer::Create(LevelPlace place, std::string record) {
    co_return Has(place) ? Occupied(place) : co_await Save(place, record);
}

Result LevelFilesServer::Save(LevelPlace place, std::string record) {
    // Written beside the root, where no group or level can have its name, nor a file that is left over be listed.
    const Path draft = _root.parent_path() / (_root.filename().string() + ".saving");
    Files().Write(draft, record);
    // The level's file is replaced only once the whole record is written, so a write that throws
    // leaves the earlier record in place.
    Files().Rename(draft, FileOf(place));
    co_return RequestPackage::Done();
}

Result LevelFilesServer::MoveLevel(LevelPlace source, LevelPlace target) {
    if (!Has(source) || Has(target)) {
        // A missing source is reported before an occupied target.
        co_return Has(source) ? Occupied(target) : Missing(source);
    }
    Files().Rename(FileOf(source), FileOf(target));
    co_return RequestPackage::Done();
}

Result LevelFilesServer::SwapLevels(LevelPlace first, LevelPlace second) {
    // If it is cut short, the first level shows in the catalogue under this name.
    const LevelPlace parking{"TMP", "51C07803"};
    // A level already parked may be the only copy left by a swap that was cut short, so it blocks
    // the next swap instead of being overwritten.
    if (!Has(first) || !Has(second) || Has(parking)) {
        co_return Has(parking) ? Occupied(parking) : Missing(Has(first) ? second : first);
    }
    // Remembers whether the parking group was there before, so that only a folder made for this
    // swap is removed at the end. By then the last rename has emptied it, as DeleteGroup requires.
    const bool hadFolder = Files().IsDirectory(_root / parking.Group);
    Files().CreateDirectories(_root / parking.Group);
    Files().Rename(FileOf(first), FileOf(parking));
    Files().Rename(FileOf(second), FileOf(first));
    Files().Rename(FileOf(parking), FileOf(second));
    co_return hadFolder ? RequestPackage::Done() : co_await DeleteGroup(parking.Group);
}

Result LevelFilesServer::CopyLevel(LevelPlace source, LevelPlace target) {
    // Going through Create means that a level already at the target is refused, not replaced.
    co_return Has(source) ? co_await Create(target, Files().Read(FileOf(source))) : Missing(source);
}

Result LevelFilesServer::DeleteLevel(LevelPlace place) {
    // Deleting a level that does not exist counts as done.
    if (Has(place)) {
        Files().Remove(FileOf(place));
    }
    co_return RequestPackage::Done();
}

Result LevelFilesServer::CreateGroup(std::string group) {
    Files().CreateDirectories(_root / group);
    co_return RequestPackage::Done();
}

Result LevelFilesServer::RenameGroup(std::string group, std::string newGroup) {
    if (!Files().IsDirectory(_root / group)) {
        co_return Missing({group});
    }
    if (Files().IsDirectory(_root / newGroup)) {
        co_return Occupied({newGroup});
    }
    Files().Rename(_root / group, _root / newGroup);
    co_return RequestPackage::Done();
}

Result LevelFilesServer::DeleteGroup(std::string group) {
    // Anything in the folder counts, even a subfolder that LoadMetadata would not list. This is
    // raised as an error, not returned as a refusal.
    if (!Files().List(_root / group).empty()) {
        throw FileError("remove", _root / group, std::make_error_code(std::errc::directory_not_empty));
    }
    Files().Remove(_root / group);
    co_return RequestPackage::Done();
}

bool LevelFilesServer::Has(const LevelPlace& place) const {
    return Files().IsFile(FileOf(place));
}

} // namespace Game::LevelEditor
