/*
 * Adds cheat buttons that upload the log, the saved profile and whatever other features offer as
 * files. Each button gathers its content when pressed and hands it to the uploader without waiting
 * for the result. The installer binds the settings asset that the uploader has injected.
 */
#include "services/Core.Admin.Slack/LogToSlackCheatProvider.h"

#include "app/Core.Cheats/CheatItems.h"
#include "engine/assets/Assets.h"
#include "foundation/Core.Common/Persistence.h"
#include "foundation/Core.Common/TimeMachine.h"

namespace Core::Admin {
namespace {

// Has no colons, which some file systems do not allow in a name.
std::string Stamp() {
    return TimeMachine::Now(false).ToString("yyyy-MM-dd_HH-mm-ss");
}

} // namespace

void LogToSlackCheatProvider::Inject(Injector& in) {
    in(_profileManager);
    in(_log);
    in(_uploader);
    in.All(_senders);
}

Task<> LogToSlackCheatProvider::SendLog() {
    const std::string user = _profileManager->UserID();
    return _uploader->Send("Log from {0}", fmt::format("{}_{}.log", Stamp(), user), user, _log->WholeText());
}

Task<> LogToSlackCheatProvider::SendProfile() {
    // Saved first, because the upload is read back from storage and would otherwise lack the
    // latest changes.
    _profileManager->Save();
    const std::string user = _profileManager->UserID();
    return _uploader->Send("Profile {0}", fmt::format("{}_{}.json", Stamp(), user), user,
                           Persistence::Load(Profile::FILE_NAME).value_or(""));
}

std::vector<CheatList> LogToSlackCheatProvider::Cheats() {
    CheatItems buttons{Cheats::Hiding("Send Log to Slack", [this] { SendLog().Forget(); }),
                       Cheats::Hiding("Send Profile to Slack", [this] { SendProfile().Forget(); })};
    for (const auto& sender : _senders) {
        const ISlackFileSender::SenderInfo info = sender->GetSenderInfo();
        // The lambda outlives this loop, so it holds its own copy of the info. Function is called
        // at the press, not here, so the file shows the state of that moment.
        buttons.push_back(Cheats::Hiding(info.Name, [this, info] {
            _uploader->Send(info.Name, Stamp() + ".json", _profileManager->UserID(), info.Function()).Forget();
        }));
    }
    return {{"Logs", std::move(buttons)}};
}

void SlackInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<SlackSettings>();
}

void SlackInstaller::Install(Container& container) {
    container.BindInstance(Assets::Load<SlackSettings>("settings/admin/SlackSettings"));
    container.Bind<SlackFileUploader>();
    container.Bind<LogToSlackCheatProvider>();
}

} // namespace Core::Admin
