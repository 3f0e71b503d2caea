#include "standins/LiveOps/LiveOpsStandIn.h"

using namespace Core::LiveOps;

namespace StandIns {
namespace {

std::string SectionOf(const std::string& collection) {
    return "cloud/" + collection;
}

} // namespace

void LiveOpsStandIn::Publish(std::string key, std::string json) {
    std::erase_if(Published.Configuration, [&](const ConfigurationRecord& record) { return record.Type == key; });
    Published.Configuration.push_back({std::move(key), std::move(json)});
}

Task<bool> LiveOpsStandIn::Start(BackendOptions options) {
    co_await Reply();
    if (Fails || options.ProjectID.empty() || options.PublicKey.empty()) {
        co_return false;
    }
    _options = std::move(options);
    // `Data` gives this copy, so what is published after the start shows only after another one.
    _data = Published;
    if (_listener) {
        _listener->OnUserProfilesLoaded();
        Guarded([&] { _listener->OnGameObjectsInitialized(); });
    }
    co_return true;
}

// A record is stored as its version, a line break and its text.
std::optional<CloudRecord> LiveOpsStandIn::Stored(const std::string& collection, const std::string& key) const {
    const std::optional<std::string> stored = Store().Get(SectionOf(collection), key);
    if (!stored) {
        return std::nullopt;
    }
    const std::size_t end = stored->find('\n');
    // Only the first line break divides, so the text may hold more: "3\nabc" gives version 3 and
    // "abc". A version that is no number counts as 0.
    return CloudRecord{ParseInt(stored->substr(0, end)).value_or(0), stored->substr(end + 1)};
}

void LiveOpsStandIn::Overwrite(const std::string& collection, const std::string& key, const CloudRecord& record) {
    Store().Set(SectionOf(collection), key, fmt::format("{}\n{}", record.Version, record.Text));
}

Task<CloudAnswer> LiveOpsStandIn::Serve(std::function<std::optional<CloudRecord>()> work) {
    CloudAnswer answer;
    try {
        if (!_options || !IsAvailable()) {
            throw StateError("The service cannot be reached.");
        }
        answer.Record = work();
    } catch (const Error& error) {
        answer.Error = error.what();
    }
    co_await Reply();
    co_return answer;
}

Task<CloudAnswer> LiveOpsStandIn::Save(std::string collection, std::string key, std::string text) {
    bool refused = false;
    CloudAnswer answer = co_await Serve([&] {
        const int version = Stored(collection, key).value_or(CloudRecord()).Version;
        int& known = _known[{collection, key}];
        // Version 0 stands for no record, which may always be written. Otherwise the client must
        // know the stored version: with 3 stored, a client that knows 3 writes 4, and one that
        // knows 2 is refused. A key that it has never loaded or saved is known as 0, and so is
        // refused as well.
        if (version != 0 && version != known) {
            refused = true;
            throw StateError("Version {} was saved by another client.", version);
        }
        const int next = WrappingAdd(version, 1);
        Overwrite(collection, key, {next, std::move(text)});
        known = next;
        return std::nullopt;
    });
    answer.Refused = refused;
    // By now the record and `_known` both have the new version, so the client can repeat the save
    // without being refused for its own write.
    if (TimesOut && !answer.Error) {
        answer.Error = "The request timed out.";
    }
    co_return answer;
}

Task<CloudAnswer> LiveOpsStandIn::Load(std::string collection, std::string key) {
    const CloudAnswer answer = co_await Serve([&] { return Stored(collection, key); });
    // Only now: a client that quits while it waits has not seen this version.
    if (answer.Record) {
        _known[{collection, key}] = answer.Record->Version;
    }
    co_return answer;
}

Task<CloudAnswer> LiveOpsStandIn::Delete(std::string collection) {
    return Serve([&] {
        Store().Clear(SectionOf(collection));
        return std::nullopt;
    });
}

std::optional<std::string> LiveOpsStandIn::GetText(const std::string& name) const {
    const auto* table = _options ? Texts.Find(_language) : nullptr;
    const std::string* text = table ? table->Find(name) : nullptr;
    return text ? std::optional(*text) : std::nullopt;
}

} // namespace StandIns
