#pragma once

#include "engine/core/Sealed.h"
#include "engine/core/Text.h"
#include "engine/platform/FileSystem.h"
#include "engine/tasks/Task.h"
#include "foundation/Core.Json/Json.h"

#include <functional>

namespace Core {

/// The game's files. A path is relative to the persistent-data folder unless it is absolute. A failure gives false or
/// none. A file's first failure is logged, and so is the use that first succeeds after it; its later failures are
/// logged again after such a recovery, for a few spells a run. Once the main thread has used it, any thread may.
/// Whatever lies in the place of a file that is read or saved and is not a file, such as a folder, would keep it from
/// being read or saved for good: it is kept aside as a damaged file is, with an error in the log, and the file is then
/// missing.
struct Persistence {
    using Text = std::optional<std::string>;
    using Lines = std::optional<std::vector<std::string>>;

    static Engine::Path FullPath(const Engine::Path& path = {});
    static bool Exists(const Engine::Path& path);

    /// With a byte-order mark. The file is at every moment wholly the old one or wholly the new. A JSON file (one named
    /// ".json") is sealed with the digest of `text`, by which `Load` knows whether it comes back as it was written.
    static bool Save(const Engine::Path& path, std::string_view text);
    static bool SaveBytes(const Engine::Path& path, std::string_view bytes);
    /// The same, for a folder that must be there already.
    static bool SaveThroughTemp(const Engine::Path& path, std::string_view text);

    /// A file's text, and whether it came back as it was written.
    struct Checked {
        Text Content;
        Engine::Seal Seal = Engine::Seal::None;
    };

    // A missing file gives none, and is no failure.
    /// A JSON file that does not come back as `Save` wrote it is kept aside, with an error in the log, and its text is
    /// still given without its seal, so that its reader uses what it can of it.
    static Text Load(const Engine::Path& path);
    /// The same, for a reader that takes such a file's damage in a way of its own: it is left where it is.
    static Checked LoadChecked(const Engine::Path& path);
    /// What `Load` gives for what `LoadChecked` read of the file.
    static Text Check(const Engine::Path& path, const Checked& read);
    /// Why a file whose seal is broken is kept aside.
    static constexpr std::string_view NotAsWritten = "It is not as it was written: its digest does not match its text.";
    /// The file as it is on the disk, seal and all.
    static Text LoadBytes(const Engine::Path& path);
    static Lines LoadLines(const Engine::Path& path);
    /// Read when waits next run, outside the caller's own work.
    static Engine::Task<Text> LoadAsync(Engine::Path path);
    static Engine::Task<Checked> LoadCheckedAsync(Engine::Path path);
    static Engine::Task<Lines> LoadLinesAsync(Engine::Path path);

    // False when the source is missing, or the target is there and `override` is not set.
    static bool Move(const Engine::Path& source, const Engine::Path& target, bool override);
    static bool Copy(const Engine::Path& source, const Engine::Path& target, bool override);

    /// One of the game's files, read as a `T` from `text`, what `Load` gave for it. None when it is missing or blank,
    /// with a warning for a blank one. A file that cannot be read whole, or an object that holds none of the file's
    /// keys, is kept aside, with an error in the log, and what can still be read of it is returned, so that its next
    /// save keeps that much. One that `Load` found changed is already aside, and what it holds is read the same way.
    template <class T>
    static Json::Result<T> LoadStored(const Engine::Path& path, const Text& text);
    /// The same for what `LoadChecked` read. A file without a digest, as an earlier release wrote it, that is read
    /// whole is sealed as it stands, so that from then on it knows whether it comes back as it was written.
    template <class T>
    static Json::Result<T> LoadStored(const Engine::Path& path, const Checked& read);

    /// Moves a file that cannot be read out of the way, where nothing later replaces it, and logs an error with
    /// `reason` and `salvage`, which says what was kept of it. False when the file is still there. A file that is no
    /// longer there, as one that `Load` has kept aside already, is left to that one error.
    static bool KeepAside(const Engine::Path& path, std::string_view reason, std::string_view salvage);

    /// A file, or with `directory` a whole folder. Nothing there is a success.
    static bool Delete(const Engine::Path& path, bool directory = false);
    /// The entries directly inside that `predicate` accepts by their full path; all, without one.
    static void DeleteDirectoryContent(const Engine::Path& path,
                                       const std::function<bool(const Engine::Path&)>& predicate = {});

    /// `path` is the file that the failure was met on, where there is one.
    static void LogException(const std::exception& exception, const Engine::Path& path = {});
};

namespace Detail {

/// What `SalvageValue` lost, in a few words for the log.
std::string DescribeSalvage(bool isSalvaged, const std::vector<std::string>& losses);
/// Whether `text` is a JSON object none of whose keys are among those of `written`, the same value as the game writes
/// it, which has some. A file that the game wrote always holds some of them.
bool HoldsNoneOfItsKeys(std::string_view text, std::string_view written);
/// A warning for a stored file that is there but blank, which the game never writes: it gives way to a new one.
void ReportEmpty(const Engine::Path& path, std::string_view text);
/// Writes `text` again, the file's own, with its digest, when the file was read without one and is still there.
void SealAsItStands(const Engine::Path& path, const Persistence::Checked& read, const Persistence::Text& text);

} // namespace Detail

template <class T>
Json::Result<T> Persistence::LoadStored(const Engine::Path& path, const Text& text) {
    if (!text) {
        KeepAside(path, "The disk refuses it.", "nothing of it could be used");
        return {};
    }
    if (Engine::IsBlank(*text)) {
        Detail::ReportEmpty(path, *text);
        return {};
    }
    std::string reason = "It holds nothing.";
    try {
        if (Json::Result<T> value = Json::Deserialize<T>(*text)) {
            if (!Detail::HoldsNoneOfItsKeys(*text, Json::Serialize(*value))) {
                return value;
            }
            // Such as what is left of a file whose blocks the disk lost, or one that another file's text went into.
            KeepAside(path, "It holds none of the keys of that file.", "nothing of it could be used");
            return {};
        }
    } catch (const Engine::Error& error) {
        reason = error.what();
    }
    std::vector<std::string> losses;
    Json::Result<T> salvaged;
    try {
        salvaged = Engine::SalvageValue<Json::Result<T>>(Engine::JsonValue::ParseBeginning(*text), losses);
    } catch (const Engine::Error&) {
        // Nothing of it can be read.
    }
    KeepAside(path, reason, Detail::DescribeSalvage(bool(salvaged), losses));
    return salvaged;
}

template <class T>
Json::Result<T> Persistence::LoadStored(const Engine::Path& path, const Checked& read) {
    const Text text = Check(path, read);
    Json::Result<T> value = LoadStored<T>(path, text);
    if (value) {
        Detail::SealAsItStands(path, read, text);
    }
    return value;
}

using Persistent = Persistence;

} // namespace Core
