#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

struct FormField {
    std::string Name;
    std::string Value;
    std::optional<std::string> FileName;                  ///< Set for a file, whose content is `Value`.
    std::string ContentType = "application/octet-stream"; ///< Of a file.
};

/// Sent URL-encoded, or as multipart when one of its fields is a file. It brings its own "Content-Type".
using WebForm = std::vector<FormField>;

struct WebRequest {
    /// What an answer may hold unless a request says otherwise: far more than any of the game's calls is sent.
    static constexpr std::size_t DefaultMaxBytes = 8 << 20;
    /// A phone on a poor network reaches a server, secure connection and all, well within this.
    static constexpr int DefaultConnectSeconds = 10;
    /// A transfer that moves fewer than `StalledBytesPerSecond` for this long has stalled: a server that has stopped
    /// answering, or one that trickles. A large download that keeps moving is not held to it.
    static constexpr int DefaultStallSeconds = 15;
    static constexpr long StalledBytesPerSecond = 100;

    std::string Url; ///< http or https
    std::string Method = "GET";
    std::vector<std::pair<std::string, std::string>> Headers;
    std::variant<std::monostate, std::string, WebForm> Body; ///< None, raw bytes or a form.
    int TimeoutSeconds = 0;                                  ///< For the whole transfer, in real time; 0 is no limit.
    int ConnectSeconds = DefaultConnectSeconds;              ///< Until the server is reached, in real time.
    int StallSeconds = DefaultStallSeconds;                  ///< Below `StalledBytesPerSecond`, in real time.
    std::function<void(float)> OnProgress;                   ///< Called once a frame, with 0 to 1.
    /// The largest answer, once decoded. A larger one is cut off, and fails as a `DataProcessingError`.
    std::size_t MaxBytes = DefaultMaxBytes;

    /// Replaces a header of that name, whatever its case.
    void SetHeader(std::string name, std::string value);
};

enum class WebResult {
    Success,
    ConnectionError, ///< No answer: unreachable, refused, timed out, stalled, or a certificate that does not verify.
    ProtocolError,   ///< The server answered with a status of 400 or more.
    DataProcessingError, ///< The answer could not be decoded, or was larger than the request allows.
};

struct WebResponse {
    WebResult Result = WebResult::ConnectionError;
    int Status = 0;    ///< 0 without an answer.
    std::string Error; ///< Empty on success.
    std::string Body;

    bool Succeeded() const { return Result == WebResult::Success; }
};

} // namespace Engine
