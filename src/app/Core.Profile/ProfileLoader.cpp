#include "app/Core.Profile/ProfileLoader.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/json/JsonValue.h"
#include "engine/platform/Preferences.h"
#include "foundation/Core.Common/Device.h"
#include "foundation/Core.Common/Persistence.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "foundation/Core.Json/Json.h"
#include "interfaces/Core.Interface.Profile/StorageProfile.h"

#include <boost/json.hpp>

namespace Core {
namespace {

std::string NewUserID() {
    return Preferences::Current().GetString(Profile::ID_KEY, Device::UserID());
}

/// What the loader could not take of a file's records, which the file alone may still hold.
struct Unread {
    /// Records, or values within them (an element of a record's list, say), whose "__type" names no kind that the game
    /// knows: named by their places, a record's key followed by its members' names and its elements' indices, as
    /// `ProgressionProfile.Groups[0]`.
    std::vector<std::string> OfNoKind;
    /// Records kept under a name that is not their kind's, where no feature finds them, and values that the game does
    /// not take, as one whose name had a byte changed: named the same way.
    std::vector<std::string> Untaken;

    bool Empty() const { return OfNoKind.empty() && Untaken.empty(); }
};

bool NamesAKnownKind(const boost::json::value& type) {
    return type.is_string() &&
           !TypeRegistry::Current().Find(std::string(type.as_string()), TypeRegistry::Access::Polymorph).empty();
}

/// Adds to `unread` each value within `file` that `read`, what the game writes back of it, does not hold, or whose
/// "__type" names no kind that the game knows. `place` names `file`. A null member is written back as none.
void AddUnread(const boost::json::value& file, const boost::json::value* read, std::string& place, Unread& unread) {
    const std::size_t length = place.size();
    if (const boost::json::object* members = file.if_object()) {
        if (const boost::json::value* type = members->if_contains("__type"); type && !NamesAKnownKind(*type)) {
            unread.OfNoKind.push_back(place);
            return;
        }
        const boost::json::object* kept = read ? read->if_object() : nullptr;
        for (const auto& [key, value] : *members) {
            if (value.is_null()) {
                continue;
            }
            place.append(place.empty() ? "" : ".").append(key);
            if (const boost::json::value* found = kept ? kept->if_contains(key) : nullptr) {
                AddUnread(value, found, place, unread);
            } else {
                unread.Untaken.push_back(place);
            }
            place.resize(length);
        }
    } else if (const boost::json::array* elements = file.if_array()) {
        const boost::json::array* kept = read ? read->if_array() : nullptr;
        for (std::size_t index = 0; index < elements->size(); ++index) {
            place += fmt::format("[{}]", index);
            if (kept && index < kept->size()) {
                AddUnread((*elements)[index], &(*kept)[index], place, unread);
            } else {
                unread.Untaken.push_back(place);
            }
            place.resize(length);
        }
    }
}

/// Takes out of `file`, the tree of a profile, the records that no feature would find, so that they are neither played
/// nor saved again, and names them.
void TakeOutLostRecords(boost::json::value& file, Unread& unread) {
    boost::json::object* profile = file.if_object();
    boost::json::value* records = profile ? profile->if_contains("Records") : nullptr;
    if (!records || !records->is_object()) {
        return;
    }
    std::vector<std::string> lost;
    for (const auto& [key, record] : records->as_object()) {
        const boost::json::value* type = record.is_object() ? record.as_object().if_contains("__type") : nullptr;
        if (!type || !NamesAKnownKind(*type)) {
            unread.OfNoKind.emplace_back(key);
            lost.emplace_back(key);
        } else if (type->as_string() != std::string_view(key)) {
            // A feature finds its record by the name of its kind: one filed under another name is played by none,
            // and a new one is made in its place.
            unread.Untaken.emplace_back(key);
            lost.emplace_back(key);
        }
    }
    for (const std::string& key : lost) {
        records->as_object().erase(key);
    }
}

/// Adds what `read`, the profile read from `file`, does not hold of the file's values: those outside "Records" named
/// by their keys, and those of each record from the record's key on.
void AddUnreadValues(const boost::json::value& file, const Profile& read, Unread& unread) {
    const JsonValue written = JsonValue::Parse(Json::Serialize(read));
    const boost::json::object* profile = file.if_object();
    const boost::json::object* kept = written.Tree().if_object();
    if (!profile || !kept) {
        return;
    }
    std::string place;
    for (const auto& [key, value] : *profile) {
        const boost::json::value* found = kept->if_contains(key);
        if (key == "Records" && found && value.is_object() && found->is_object()) {
            for (const auto& [record, fields] : value.as_object()) {
                place = record;
                AddUnread(fields, found->as_object().if_contains(record), place, unread);
            }
        } else if (!value.is_null()) {
            place = key;
            if (found) {
                AddUnread(value, found, place, unread);
            } else {
                unread.Untaken.push_back(place);
            }
        }
    }
}

std::string NameRecords(const std::vector<std::string>& records) {
    constexpr std::size_t Named = 8;
    std::string names;
    for (std::size_t i = 0; i < std::min(records.size(), Named); ++i) {
        names += (i == 0 ? "\"" : ", \"") + Excerpt(records[i], 64) + "\"";
    }
    if (records.size() > Named) {
        names += fmt::format(" and {} more", records.size() - Named);
    }
    return names;
}

/// What `unread` names, for the log.
std::string DescribeUnread(const Unread& unread) {
    std::string reason;
    if (!unread.OfNoKind.empty()) {
        reason = fmt::format("Its records {} are of no kind that the game knows.", NameRecords(unread.OfNoKind));
    }
    if (!unread.Untaken.empty()) {
        reason += fmt::format("{}The game does not take what it holds at {}.", reason.empty() ? "" : " ",
                              NameRecords(unread.Untaken));
    }
    return reason;
}

} // namespace

void ProfileLoader::Inject(Injector& in) {
    in(_manager);
    in.Optional(_jsonMigration);
    in.Optional(_dataMigration);
    in.Optional(_diagnostics);
    in.All(_initializers);
}

Task<bool> ProfileLoader::Setup() {
    const auto [text, seal] = co_await Persistence::LoadCheckedAsync(Profile::FILE_NAME);
    if (text && !IsBlank(*text)) {
        co_await Restore(*text, seal);
    } else if (!text && Persistence::Exists(Profile::FILE_NAME)) {
        ReplaceDamaged("The disk refuses it.");
    } else {
        if (text) {
            Detail::ReportEmpty(Profile::FILE_NAME, *text);
        }
        Create();
    }

    TimeMachine::SetTimelapse(_manager->Timelapse());
    co_await NextFrame();
    _manager->RequestSave();
    if (_diagnostics) {
        _diagnostics->SetTags({{"Game.UserID", _manager->UserID()},
                               {"Game.UserSeed", _manager->UserSeed()},
                               {"Game.InstallVersion", _manager->InstallVersion().ToString()}});
    }
    co_return true;
}

// A frame passes after each heavy step, so that the loading screen keeps moving.
Task<> ProfileLoader::Restore(std::string text, Seal seal) {
    try {
        if (_jsonMigration) {
            text = co_await _jsonMigration->Migrate(text);
        }
        co_await NextFrame();
        // What no feature would find is taken out before the profile is read, so that it is neither played nor saved
        // again.
        Unread unread;
        boost::json::value tree = JsonValue::Parse(text).Tree();
        TakeOutLostRecords(tree, unread);
        auto profile = Share(&Require(Json::FromTree<Profile>(JsonValue(tree))));
        if (seal != Seal::Whole) {
            // A file of an earlier release carries no digest: only what does not come back when the profile is
            // written again tells that it was damaged. Of one that changed, it names what was lost.
            AddUnreadValues(tree, *profile, unread);
        }
        co_await NextFrame();
        if (_dataMigration) {
            profile = co_await _dataMigration->Migrate(profile);
        }
        co_await NextFrame();
        // A file that came back as it was written holds what a later release wrote, which this one skips; one that did
        // not, or that may not have, holds none of the cloud's copies of itself: any of them holds more, and takes its
        // place.
        const bool isDamaged = seal == Seal::Broken || (seal == Seal::None && !unread.Empty());
        if (isDamaged) {
            profile->SetSaveID(0);
        }
        _manager->Initialize(profile);
        if (isDamaged) {
            // The rest is played, and the file, which alone may hold what was lost, is kept as it is.
            const std::string lost = DescribeUnread(unread);
            Persistence::KeepAside(Profile::FILE_NAME,
                                   seal == Seal::Broken
                                       ? fmt::format("{}{}{}", Persistence::NotAsWritten, lost.empty() ? "" : " ", lost)
                                       : lost,
                                   "the rest of it is played");
        } else if (!unread.Empty()) {
            // The file is whole: a later release wrote them.
            Log::Warning("[Profile] {}: {} The rest of it is played.", Profile::FILE_NAME, DescribeUnread(unread));
        }
        if (isDamaged) {
            _manager->MarkPartial();
        }
    } catch (const Cancelled&) {
        throw; // The game is closing, and there is nothing wrong with the file.
    } catch (const ForceWipeProgressException& wipe) {
        Log::Exception();
        Create();
        _manager->GetProfile()->SetInstallVersion(wipe.Version);
    } catch (...) {
        // The one error names the file and the place in it; the text is kept aside, for whoever looks into it.
        ReplaceDamaged(MessageOf(std::current_exception()));
    }
}

void ProfileLoader::Create() {
    _manager->Initialize(std::make_shared<Profile>(NewUserID()));
    _manager->MarkMadeInThisRun();
    for (const Ref<IProfileInitializer>& initializer : _initializers) {
        initializer->Initialize();
    }
}

void ProfileLoader::ReplaceDamaged(std::string_view reason) {
    const bool isKept = Persistence::KeepAside(Profile::FILE_NAME, reason, "a new game starts");
    Create();
    if (!isKept) {
        Log::Error("[Profile] {} can be neither loaded nor put aside: nothing is saved over it", Profile::FILE_NAME);
        _manager->Deactivate();
    }
}

void ProfileInstaller::RegisterTypes(TypeRegistry& types) {
    types.AddPolymorphs<StorageProfile>();
}

void ProfileInstaller::Install(Container& container) {
    container.Bind<ProfileLoader>();
    container.Bind<ProfileManager>();
}

} // namespace Core
