#pragma once

#include "app/Core.Cheats/CheatList.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "services/Core.Admin.Slack/SlackFileUploader.h"
#include "services/Core.Admin/DebugLog.h"

namespace Core::Admin {

/// A feature that offers a file to upload. Binding it in the project container gives it a button.
class ISlackFileSender {
public:
    struct SenderInfo {
        std::function<std::string()> Function;
        /// The button's label, and the message.
        std::string Name;
    };

    virtual ~ISlackFileSender() = default;

    virtual SenderInfo GetSenderInfo() = 0;
};

class LogToSlackCheatProvider final : public Object, public ICheatProvider {
public:
    void Inject(Injector& in) override;

    Task<> SendLog();
    Task<> SendProfile();

    std::vector<CheatList> Cheats() override;

private:
    Ref<IProfileManager> _profileManager;
    Ref<DebugLog> _log;
    Ref<SlackFileUploader> _uploader;
    std::vector<Ref<ISlackFileSender>> _senders;
};

class SlackInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Core::Admin
