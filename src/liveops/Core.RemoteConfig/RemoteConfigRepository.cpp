/*
 * Hands remote values to the settings that ask for them, and offers a cheat that copies settings
 * as JSON. A reader gives Read a key and a parser; the text comes from the provider, and the
 * parser sees it only if it is present and not too large. Unusable text is logged and dropped, so
 * the reader simply gets no value. Once the application has started, an update event is sent out.
 */
#include "liveops/Core.RemoteConfig/RemoteConfigRepository.h"

#include "app/Core.Cheats/CheatItems.h"
#include "engine/platform/Platform.h"
#include "foundation/Core.Common/ApplicationEventSignal.h"

namespace Core {
namespace {

/// Some fifty times the largest settings that a value overrides.
constexpr std::size_t LargestValue = 256 << 10;

} // namespace

void RemoteConfigRepository::Inject(Injector& in) {
    in(_provider);
    in(_dispatcher);
}

void RemoteConfigRepository::Subscribe(Handlers& on) {
    on(ApplicationEventSignal::STARTED, &RemoteConfigRepository::OnApplicationStarted);
}

void RemoteConfigRepository::Read(std::string_view key, const std::function<void(std::string_view)>& parse) const {
    // An empty key counts as having no value, and the provider is not asked.
    const std::optional<std::string> text = key.empty() ? std::nullopt : _provider->TryGetParameter(key);
    if (!text) {
        return;
    }
    // Several readers may ask for one value in a run; what cannot be used is named once for each text it has.
    const auto unusable = _unusable.find(key);
    // Only the latest bad text is kept for a key: if bad texts A, B and A arrive in turn, all
    // three are logged.
    const bool named = unusable != _unusable.end() && unusable->second == *text;
    // The limit is 256 × 1024 = 262,144 bytes; a value of exactly that size is still parsed.
    if (text->size() > LargestValue) {
        if (!named) {
            Log::Error("[RemoteConfig] The value for key '{}' is refused: it has {} bytes, and {} are the most that it "
                       "may have",
                       key, text->size(), LargestValue);
            _unusable.insert_or_assign(std::string(key), *text);
        }
        return;
    }
    try {
        // Nothing is undone here when the parser throws, so it should change its target only once
        // parsing has succeeded.
        parse(*text);
    } catch (const std::exception& error) {
        if (!named) {
            Log::Error("[RemoteConfig] Cannot parse JSON for key '{}' with data: '{}': {}", key, Excerpt(*text),
                       Excerpt(error.what()));
            _unusable.insert_or_assign(std::string(key), *text);
        }
        return;
    }
    if (unusable != _unusable.end()) {
        // After a good value the key starts afresh, and the same bad text would be logged again.
        _unusable.erase(unusable);
    }
}

void RemoteConfigCheats::SerializeSettings(const IRemoteConfigSettings& settings) {
    JsonWriter out = Json::MakeWriter(Formatting::Indented, {});
    out.BeginObject();
    // Serialised and parsed back, so that the config is nested under its key as a JSON tree and
    // not as a quoted string.
    out.Key(settings.Key()).Tree(JsonValue::Parse(Json::Serialize(settings.UntypedConfig())).Tree());
    out.EndObject();
    Platform::Current().WriteClipboard(out.Take());
}

std::vector<CheatList> RemoteConfigCheats::Cheats() {
    CheatItems buttons;
    for (const auto& settings : _settings) {
        // The reference is captured by value, as the button is pressed long after the loop has
        // ended.
        buttons.push_back(Cheats::Make<Cheats::Button>(settings->Key(), [settings] { SerializeSettings(*settings); }));
    }
    return {{"Remote Config", {Cheats::Column("Copy as JSON", std::move(buttons))}}};
}

void RemoteConfigInstaller::Install(Container& container) {
    container.Bind<RemoteConfigRepository>().WithoutClass().Eager();
    container.Bind<RemoteConfigCheats>();
}

} // namespace Core
