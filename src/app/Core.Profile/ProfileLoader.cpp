#include "app/Core.Profile/ProfileLoader.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/json/JsonReader.h"
#include "engine/platform/Preferences.h"
#include "foundation/Core.Common/Device.h"
#include "foundation/Core.Common/Persistence.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "foundation/Core.Json/Json.h"
#include "interfaces/Core.Interface.Profile/StorageProfile.h"

namespace Core {
namespace {

std::string NewUserID() {
    return Preferences::Current().GetString(Profile::ID_KEY, Device::UserID());
}

bool NamesAKnownKind(const JsonReader& type) {
    return type.Kind() == JsonKind::String &&
           !TypeRegistry::Current().Find(type.String(), TypeRegistry::Access::Polymorph).empty();
}

/// Adds to `dropped` each value within `value` that the reader drops or reads as another kind, since its "__type"
/// names no kind that the game knows, such as an element of a record's list. Each is named by its place, `place`
/// followed by its members' names and its elements' indices.
void AddDroppedWithin(const JsonReader& value, std::string& place, std::vector<std::string>& dropped) {
    const std::size_t length = place.size();
    if (value.Kind() == JsonKind::Object) {
        if (const std::optional<JsonReader> type = value.Find("__type"); type && !NamesAKnownKind(*type)) {
            dropped.push_back(place);
            return;
        }
        value.ForEachMember([&](std::string_view key, const JsonReader& member) {
            place.append(".").append(key);
            AddDroppedWithin(member, place, dropped);
            place.resize(length);
        });
    } else if (value.Kind() == JsonKind::Array) {
        std::size_t index = 0;
        value.ForEachElement([&](const JsonReader& element) {
            place += fmt::format("[{}]", index++);
            AddDroppedWithin(element, place, dropped);
            place.resize(length);
        });
    }
}

/// What the reader drops of the file's "Records", since it names no kind of record that the game knows: whole
/// records, named by their keys, and what lies within the others.
std::vector<std::string> DroppedRecords(std::string_view text) {
    const JsonValue tree = JsonValue::Parse(text);
    const JsonReader file(tree);
    const std::optional<JsonReader> records = file.Kind() == JsonKind::Object ? file.Find("Records") : std::nullopt;
    std::vector<std::string> dropped;
    if (records && records->Kind() == JsonKind::Object) {
        records->ForEachMember([&](std::string_view key, const JsonReader& record) {
            const std::optional<JsonReader> type =
                record.Kind() == JsonKind::Object ? record.Find("__type") : std::nullopt;
            if (!type || !NamesAKnownKind(*type)) {
                dropped.emplace_back(key);
                return;
            }
            std::string place(key);
            record.ForEachMember([&](std::string_view field, const JsonReader& value) {
                place.append(".").append(field);
                AddDroppedWithin(value, place, dropped);
                place.resize(key.size());
            });
        });
    }
    return dropped;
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

} // namespace

void ProfileLoader::Inject(Injector& in) {
    in(_manager);
    in.Optional(_jsonMigration);
    in.Optional(_dataMigration);
    in.Optional(_diagnostics);
    in.All(_initializers);
}

Task<bool> ProfileLoader::Setup() {
    const Persistence::Text text = co_await Persistence::LoadAsync(Profile::FILE_NAME);
    if (text && !IsBlank(*text)) {
        co_await Restore(*text);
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
Task<> ProfileLoader::Restore(std::string text) {
    try {
        if (_jsonMigration) {
            text = co_await _jsonMigration->Migrate(text);
        }
        co_await NextFrame();
        auto profile = Share(&Require(Json::Deserialize<Profile>(text)));
        const std::vector<std::string> dropped = DroppedRecords(text);
        co_await NextFrame();
        if (_dataMigration) {
            profile = co_await _dataMigration->Migrate(profile);
        }
        co_await NextFrame();
        if (!dropped.empty()) {
            // It holds none of the copies that the cloud may have of it: any of them holds more, and takes its place.
            profile->SetSaveID(0);
        }
        _manager->Initialize(profile);
        if (!dropped.empty()) {
            // The rest is played, and the file, which alone may hold what was lost, is kept as it is.
            Persistence::KeepAside(
                Profile::FILE_NAME,
                fmt::format("Its records {} are of no kind that the game knows.", NameRecords(dropped)),
                "the rest of it is played");
            _manager->MarkPartial();
        }
    } catch (const Cancelled&) {
        throw; // The game is closing, and there is nothing wrong with the file.
    } catch (const ForceWipeProgressException& wipe) {
        Log::Exception();
        Create();
        _manager->GetProfile()->SetInstallVersion(wipe.Version);
    } catch (...) {
        Log::Error("[Profile] {} {}", NewUserID(), Excerpt(text));
        Log::Exception();
        ReplaceDamaged(MessageOf(std::current_exception()));
    }
}

void ProfileLoader::Create() {
    _manager->Initialize(std::make_shared<Profile>(NewUserID()));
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
