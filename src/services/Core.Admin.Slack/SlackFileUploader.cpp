/*
 * Uploads a file in three requests: one asks for an address, one sends the bytes there, and one
 * posts the file to the channel with the message. A single deadline, set before the first request,
 * covers them all, and each gets only the time that is left. SendForm does the sending, parsing
 * and logging for every step, and masks the token in the server's texts and addresses before they
 * are logged.
 */
#include "services/Core.Admin.Slack/SlackFileUploader.h"

#include "engine/net/Web.h"
#include "engine/platform/Clock.h"
#include "foundation/Core.Json/Json.h"

#include <cmath>

namespace Core::Admin {

void SlackSettings::Describe(Fields& field) {
    field("Address", Address);
    field("LOG_CHANNEL_NAME", Channel);
    field("TOKEN", _token);
    field("TimeoutSeconds", TimeoutSeconds);
}

// A stored token wins over the environment's. With neither, the result is empty and SendFileAsync
// stops before any request.
std::string SlackSettings::Token() const {
    const char* fromEnvironment = std::getenv("TINTROVE_CHAT_TOKEN");
    return _token.empty() && fromEnvironment ? fromEnvironment : _token;
}

void SlackFileUploader::SlackResponse::Describe(Fields& field) {
    field("ok", ok);
    field("error", error);
    field("upload_url", uploadUrl);
    field("file_id", fileId);
}

Task<> SlackFileUploader::SendFileAsync(std::string bytes, std::string fileName, std::string message) {
    const std::string token = _settings->Token();
    if (token.empty() || _settings->Address.empty() || _settings->Channel.empty()) {
        Log::Warning("Nothing is uploaded: the chat service's address, channel or token is not set.");
        co_return;
    }
    // The division is between whole numbers, so a started block adds nothing: with a time-out of
    // 60, a file of 160 KiB gets 60 + 10 = 70 seconds, and one of 10 KiB gets 60. A setting of 0
    // or less counts as 1.
    const Deadline deadline = RealTimeSinceStart() + std::max(_settings->TimeoutSeconds, 1) +
                              double(bytes.size() / SlackSettings::BytesPerSecond);

    const auto place =
        co_await SendForm({{"token", token}, {"filename", fileName}, {"length", std::to_string(bytes.size())}},
                          _settings->Address + "/api/files.getUploadURLExternal", deadline);
    if (!place || !place->ok || place->uploadUrl.empty()) {
        Log::Error("{} is not uploaded: the chat service gave no address to upload it to", fileName);
        co_return;
    }
    // The bytes are moved away here, so their length has to be taken before, as the first step
    // does.
    co_await SendForm({{"file", std::move(bytes), fileName}}, place->uploadUrl, deadline);

    // Doubled braces are fmt's way to write single ones. Serialize adds the quotes and any
    // escapes, so an ID of F1 gives [{"id":"F1"}].
    const std::string files = fmt::format(R"([{{"id":{}}}])", Json::Serialize(place->fileId));
    co_await SendForm(
        {{"token", token}, {"channel_id", _settings->Channel}, {"initial_comment", message}, {"files", files}},
        _settings->Address + "/api/files.completeUploadExternal", deadline);
}

Task<std::optional<SlackFileUploader::SlackResponse>> SlackFileUploader::SendForm(WebForm form, std::string url,
                                                                                  Deadline deadline) {
    // Whole seconds, rounded up, as a request takes its time-out.
    const double left = std::ceil(deadline - RealTimeSinceStart());
    // Rounding up turns 0.2 seconds into 1, where the cast to int would make it 0. Only a deadline
    // that has been reached gives 0 or less.
    if (left <= 0) {
        Log::Error("Request {} is not sent: the upload has taken too long", WithoutToken(url));
        co_return std::nullopt;
    }
    const WebResponse answer = co_await Web::Send(
        {.Url = url, .Method = "POST", .Body = std::move(form), .TimeoutSeconds = static_cast<int>(left)});
    std::optional<SlackResponse> response;
    try {
        response = Json::Deserialize<SlackResponse>(answer.Body);
    } catch (const JsonException&) {
        // The upload itself is answered in plain text.
    }

    // The transport's result is judged before the body's: a failed request may still carry JSON,
    // which is returned to the caller all the same. Past this point, an answer that is not JSON
    // counts as a success, and one with "ok" false is logged as an error.
    if (!answer.Succeeded()) {
        Log::Error("Request {} failed: {}{}{}", WithoutToken(url), Excerpt(WithoutToken(answer.Error)),
                   answer.Body.empty() ? "" : " ", Excerpt(WithoutToken(answer.Body)));
    } else if (!response) {
        Log::Info(Excerpt(WithoutToken(answer.Body)));
    } else if (response->ok) {
        Log::Info("Request {} completed successfully", WithoutToken(url));
        Log::Info("True");
    } else {
        Log::Error("Failed to upload message: {}", Excerpt(WithoutToken(response->error)));
    }
    co_return response;
}

} // namespace Core::Admin
