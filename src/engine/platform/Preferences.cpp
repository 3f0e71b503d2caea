#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Sealed.h"
#include "engine/core/Text.h"
#include "engine/fields/Fields.h"
#include "engine/platform/Platform.h"

namespace Engine {
namespace {

Path File() {
    return Platform::Current().DataFolder / "Preferences.json";
}

} // namespace

Preferences& Preferences::Current() {
    return PerRun<Preferences>();
}

Preferences::Preferences() {
    FileSystem& files = *Platform::Current().Files;
    if (files.Exists(File()) && !files.IsFile(File())) {
        // A folder in its place would keep them from being saved, and each run would take a new device id.
        const std::string_view what = files.IsDirectory(File()) ? "a folder" : "not a file";
        Guarded([&] {
            const std::optional<Path> aside = files.KeepAside(File());
            Log::Error("[Preferences] They cannot be read, and are {}; new ones take their place. {} is {}.",
                       aside ? "kept as " + aside->filename().string() : std::string("removed"),
                       File().filename().string(), what);
        });
    }
    if (!files.IsFile(File())) {
        return;
    }
    std::string text;
    try {
        const std::string stored = files.Read(File());
        const Unsealed read = Unseal(stored);
        text = read.Text;
        if (read.Seal == Seal::Broken) {
            // Whatever still reads of them is kept, the id of the device first: a value may not be the one written.
            throw Error("They are not as they were written: their digest does not match their text.");
        }
        if (!IsBlank(text)) {
            _values = ReadValue<decltype(_values)>(JsonReader(JsonValue::Parse(text)));
            // As an earlier release wrote them: sealed now, with every value that they hold, not at the first change.
            if (read.Seal == Seal::None) {
                Save();
            }
        } else {
            Log::Warning("[Preferences] {} is there but blank, and new ones take its place",
                         File().filename().string());
        }
        return;
    } catch (const Error& error) {
        // Among them is the id of the device, which a new game takes as the player's: what can be read is kept.
        std::vector<std::string> losses;
        try {
            _values = SalvageValue<decltype(_values)>(JsonValue::ParseBeginning(text), losses);
        } catch (const Error&) {
            _values.clear();
        }
        Guarded([&] {
            const std::optional<Path> aside = files.KeepAside(File());
            Log::Error("[Preferences] They cannot be read, and are {}; {} of them are kept. {}",
                       aside ? "kept as " + aside->filename().string() : std::string("removed"), _values.size(),
                       Excerpt(error.what(), 512));
        });
        // Written at once, so that the next run has them too; over nothing that could not be put aside.
        if (!files.IsFile(File())) {
            Save();
        }
    }
}

bool Preferences::Has(std::string_view key) const {
    return _values.contains(std::string(key));
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = _values.Find(std::string(key));
    return value ? *value : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return ParseInt(GetString(key)).value_or(fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    if (!Has(key) || GetString(key) != value) {
        _values.Set(std::string(key), std::string(value));
        Save();
    }
}

void Preferences::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void Preferences::Delete(std::string_view key) {
    if (_values.erase(std::string(key))) {
        Save();
    }
}

void Preferences::DeleteAll() {
    _values.clear();
    Save();
}

void Preferences::Save() const {
    if (Platform::Current().DataFolder.empty()) {
        return;
    }
    JsonWriter writer(Formatting::Indented);
    WriteValue(_values, writer);
    Guarded([&] { Platform::Current().Files->WriteAtomically(File(), Sealed(writer.Take())); });
}

} // namespace Engine
