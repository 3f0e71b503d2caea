/*
 * Builds the debug buttons that show or delete the profile on the device and in the cloud, and
 * that change the user's ID. Cheats lays out the rows, and their callbacks do the work later, at
 * each press, on the services that Inject asked for, so Inject must come first. Text meant for the
 * screen leaves as a CheatEvent through the dispatcher.
 */
#include "liveops/Core.Profile.Sync/SyncCheats.h"

#include "app/Core.Cheats/CheatEvent.h"
#include "app/Core.Cheats/CheatItems.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "foundation/Core.Common/Device.h"
#include "foundation/Core.Json/Json.h"
#include "liveops/Core.Profile.Sync/SyncManager.h"

namespace Core::Sync {

using namespace Cheats;

void SyncCheats::Inject(Injector& in) {
    in(_dispatcher);
    in(_remoteStorage);
    in(_profileManager);
    in(_syncManager);
}

std::vector<CheatList> SyncCheats::Cheats() {
    // Serialized at each press, so the text shows the profile as it then is in memory, unsaved
    // changes included.
    const auto displayDevice = [this] {
        ShowInfo("Device Profile:\n\n" + Json::Serialize(_profileManager->GetProfile(), Formatting::Indented));
    };
    CheatItems items = UserIDCheats();
    items.push_back(Row("Device Profile", {Make<Button>("Display", displayDevice),
                                           Make<Button>("Delete", [this] { DeleteDeviceProfile(); })}));
    // The press does not wait for either task, and the deletion shows no message when it ends.
    items.push_back(Row("Server Profile", {Make<Button>("Display", [this] { DisplayServerProfile().Forget(); }),
                                           Make<Button>("Delete", [this] { _remoteStorage->Delete().Forget(); })}));
    return {{"Synchronization", std::move(items), 400}};
}

CheatItems SyncCheats::UserIDCheats() {
    const auto copyBackendID = [this] { Platform::Current().WriteClipboard(_remoteStorage->UserID()); };
    const auto copy = [this] { Platform::Current().WriteClipboard(_profileManager->UserID()); };
    const auto shown = Make<Button>(_profileManager->UserID(), copy);

    // The captured button is the one in the list, so its label follows the new ID without the list
    // being built anew. The profile in memory takes the ID before Save, which then has it to
    // write.
    const auto assign = [this, shown](const std::string& id) {
        shown->SetLabel(id);
        Require(_profileManager->GetProfile()).SetUserID(id);
        _profileManager->Save();
    };
    // One GUID goes to both the preferences and the profile, so that the two agree.
    const auto update = [assign] {
        const std::string id = Random::Shared().Guid();
        Preferences::Current().SetString(Profile::ID_KEY, id);
        assign(id);
    };
    const auto unset = [assign] {
        Preferences::Current().Delete(Profile::ID_KEY);
        assign(Device::UserID());
    };
    return {Make<Button>(_remoteStorage->UserID(), copyBackendID), shown,
            Row("", {Make<Button>("Update", update), Make<Button>("Unset", unset), Make<Button>("Copy", copy)})};
}

void SyncCheats::DeleteDeviceProfile() {
    // Or the quit would write the file again.
    _profileManager->Deactivate();
    _profileManager->Cleanup();
    Application::Current().Quit();
}

Task<> SyncCheats::DisplayServerProfile() {
    ShowInfo("Loading...");
    // Through the sync, which must not push over another device's copy once the cloud has shown it to this run.
    const DataContainer loaded = co_await _syncManager->Peek();
    // Parsed as plain JSON, not as a Profile, so a copy that Peek could not deserialize into one
    // can still be shown.
    ShowInfo(loaded.Content.empty()
                 ? "Please wait 20 seconds before requesting server profile!"
                 : "Server Profile:\n\n" + JsonValue::Parse(loaded.Content).ToText(Formatting::Indented));
}

void SyncCheats::ShowInfo(std::string info) {
    _dispatcher->Dispatch(CheatEvent(CheatEvent::SHOW_INFO, std::move(info)));
}

} // namespace Core::Sync
