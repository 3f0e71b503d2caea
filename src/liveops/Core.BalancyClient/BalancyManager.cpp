/*
 * Passes the storage calls on to the injected backend, under one fixed collection, and turns each
 * `CloudAnswer` into the result type that the caller expects. In all three calls `Error` is looked
 * at first and decides between failure and success. Parameters come from the backend's
 * configuration records, with no request awaited.
 */
#include "liveops/Core.BalancyClient/BalancyManager.h"

namespace Core::BalancyClient {
namespace {

constexpr const char* Collection = "Profile";

} // namespace

void BalancyManager::Inject(Injector& in) {
    in(_loader);
    in(_backend);
}

std::optional<std::string> BalancyManager::TryGetParameter(std::string_view key) const {
    const auto& records = _backend->Data().Configuration;
    // The first record whose `Type` equals the key wins, so a later duplicate is not seen.
    const auto found = std::ranges::find(records, key, &LiveOps::ConfigurationRecord::Type);
    return found == records.end() ? std::nullopt : found->Value;
}

Task<StorageSaveResult> BalancyManager::Save(std::string key, std::string content) {
    const LiveOps::CloudAnswer answer = co_await _backend->Save(Collection, std::move(key), std::move(content));
    if (answer.Error) {
        Log::Warning("[Balancy] Error saving message: {}", Excerpt(*answer.Error));
        co_return answer.Refused ? StorageSaveResult::Refused : StorageSaveResult::Unanswered;
    }
    Log::Info("[Balancy] Profile is stored successfully.");
    co_return StorageSaveResult::Taken;
}

Task<DataContainer> BalancyManager::Load(std::string key) {
    const LiveOps::CloudAnswer answer = co_await _backend->Load(Collection, std::move(key));
    if (answer.Error) {
        Log::Warning("[Balancy] {}", Excerpt(*answer.Error));
        // The log gets an excerpt, while the caller gets the whole error text.
        co_return {.Result = {StorageResultType::Error, "Error loading profile: " + *answer.Error}};
    }
    // No error and no record is a valid answer, reported as Empty so that the caller can tell it
    // from a failed load.
    if (!answer.Record) {
        Log::Warning("[ProfileSync] Nothing saved on server");
        co_return {.Result = {StorageResultType::Empty, "Data is empty."}};
    }
    co_return {answer.Record->Version, answer.Record->Text, {StorageResultType::Success}};
}

Task<bool> BalancyManager::Delete() {
    const LiveOps::CloudAnswer answer = co_await _backend->Delete(Collection);
    if (answer.Error) {
        Log::Warning("[Balancy] Error deleting the profile: {}", Excerpt(*answer.Error));
        co_return false;
    }
    co_return true;
}

} // namespace Core::BalancyClient
