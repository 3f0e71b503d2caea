#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

struct FormField {
    std::string name;
    std::string value;
    std::optional<std::string> fileName;                  ///< Set for a file, whose content is `value`.
    std::string contentType = "application/octet-stream"; ///< Of a file.
};

/// Sent URL-encoded, or as multipart when one of its fields is a file. It brings its own "Content-Type".
using WebForm = std::vector<FormField>;

struct WebRequest {
    std::string url; ///< http or https
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::variant<std::monostate, std::string, WebForm> body; ///< None, raw bytes or a form.
    int timeoutSeconds = 0;                                  ///< For the whole transfer, in real time; 0 is no limit.
    std::function<void(float)> onProgress;                   ///< Called once a frame, with 0 to 1.

    /// Replaces a header of that name, whatever its case.
    void SetHeader(std::string name, std::string value);
};

enum class WebResult {
    Success,
    ConnectionError,     ///< No answer: unreachable, refused, timed out, or a certificate that does not verify.
    ProtocolError,       ///< The server answered with a status of 400 or more.
    DataProcessingError, ///< The answer could not be decoded.
};

struct WebResponse {
    WebResult result = WebResult::ConnectionError;
    int status = 0;    ///< 0 without an answer.
    std::string error; ///< Empty on success.
    std::string body;

    bool Succeeded() const { return result == WebResult::Success; }
};

} // namespace Engine
