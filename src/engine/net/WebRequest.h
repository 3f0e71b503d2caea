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
    std::string Url; ///< http or https
    std::string Method = "GET";
    std::vector<std::pair<std::string, std::string>> Headers;
    std::variant<std::monostate, std::string, WebForm> Body; ///< None, raw bytes or a form.
    int TimeoutSeconds = 0;                                  ///< For the whole transfer, in real time; 0 is no limit.
    std::function<void(float)> OnProgress;                   ///< Called once a frame, with 0 to 1.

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
    WebResult Result = WebResult::ConnectionError;
    int Status = 0;    ///< 0 without an answer.
    std::string Error; ///< Empty on success.
    std::string Body;

    bool Succeeded() const { return Result == WebResult::Success; }
};

} // namespace Engine
