#pragma once

#include "engine/assets/Asset.h"
#include "engine/net/WebRequest.h"
#include "foundation/Core.Common/Common.h"

#include <chrono>

namespace Core::Admin {

/// The team's chat service. Without all three, nothing is uploaded.
class SlackSettings final : public Asset {
    ENGINE_TYPE(SlackSettings, Asset)

    void Describe(Fields& field) override;

    /// The environment's TINTROVE_CHAT_TOKEN stands in for an empty one, so that it need not be put in a file.
    std::string Token() const;

    /// Without a slash at its end.
    std::string Address;
    std::string Channel;
    /// The most that an upload may take, its three steps together, before it is given up: this many seconds, and one
    /// more for each `BytesPerSecond` of the file. A server that trickles its answers would otherwise hold an upload
    /// for hours.
    int TimeoutSeconds = 60;
    static constexpr std::size_t BytesPerSecond = 16 << 10;

private:
    std::string _token;
};

/// Posts a file to a channel, in the service's three steps. Nothing is retried; the log tells how it went.
class SlackFileUploader final : public Object {
public:
    void Inject(Injector& in) override { in(_settings); }

    /// "{0}" in the message stands for the user's name.
    Task<> Send(std::string_view message, std::string fileName, std::string_view userName, std::string content) {
        return SendFileAsync(std::move(content), std::move(fileName), Replace(message, "{0}", userName));
    }

private:
    struct SlackResponse {
        void Describe(Fields& field);

        bool ok = false;
        std::string error;
        std::string uploadUrl;
        std::string fileId;
    };

    /// In seconds since the run began.
    using Deadline = double;

    Task<> SendFileAsync(std::string bytes, std::string fileName, std::string message);
    /// None for an answer that is not JSON, whatever its status, and for one that did not come by `deadline`.
    Task<std::optional<SlackResponse>> SendForm(WebForm form, std::string url, Deadline deadline);
    /// A server may repeat what it was sent.
    std::string WithoutToken(std::string_view text) const { return Replace(text, _settings->Token(), "***"); }

    Ref<SlackSettings> _settings;
};

} // namespace Core::Admin
