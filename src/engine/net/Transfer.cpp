#include "engine/net/Transfer.h"

#include "engine/core/Errors.h"
#include "engine/net/Url.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr long MaxRedirects = 8;

size_t Append(char* data, size_t size, size_t count, void* text) {
    static_cast<std::string*>(text)->append(data, size * count);
    return size * count;
}

/// A line break would let a value add headers of its own.
const std::string& OneLine(const std::string& text) {
    if (text.find_first_of("\r\n") != std::string::npos) {
        throw ArgumentError("A line break in the head of a web request");
    }
    return text;
}

std::string UrlEncoded(const WebForm& form) {
    std::string text;
    for (const FormField& field : form) {
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", Url::Escape(field.Name), Url::Escape(field.Value));
    }
    return text;
}

float Fraction(CURL* easy, CURLINFO done, CURLINFO total) {
    curl_off_t doneBytes = 0;
    curl_off_t totalBytes = 0;
    curl_easy_getinfo(easy, done, &doneBytes);
    curl_easy_getinfo(easy, total, &totalBytes);
    return totalBytes > 0 ? std::min(1.f, static_cast<float>(doneBytes) / static_cast<float>(totalBytes)) : 0;
}

} // namespace

struct Transfer::Handles {
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> multipart{nullptr, curl_mime_free};
    bool uploads = false;
};

Transfer::Transfer(const WebRequest& request) : _handles(std::make_unique<Handles>()) {
    CURL* easy = Handle();
    curl_easy_setopt(easy, CURLOPT_URL, Url(request.Url).ToString().c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.Url.starts_with("https") ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // libcurl's defaults, spelled out: a server whose certificate does not verify for its host gets nothing.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(std::max(request.TimeoutSeconds, 0)));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_received);
    SetHeaders(request);
    SetBody(request);
    if (request.Method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (request.Method != "POST") {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, OneLine(request.Method).c_str());
    }
}

Transfer::~Transfer() = default;

void* Transfer::Handle() const {
    return _handles->easy.get();
}

float Transfer::Progress() const {
    const float down = Fraction(Handle(), CURLINFO_SIZE_DOWNLOAD_T, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    const float up = Fraction(Handle(), CURLINFO_SIZE_UPLOAD_T, CURLINFO_CONTENT_LENGTH_UPLOAD_T);
    return _handles->uploads ? (up + down) / 2 : down;
}

WebResponse Transfer::Finish(int code) {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    WebResponse response{
        .Result = WebResult::Success, .Status = static_cast<int>(status), .Body = std::move(_received)};
    if (code != CURLE_OK) {
        response.Result =
            code == CURLE_BAD_CONTENT_ENCODING ? WebResult::DataProcessingError : WebResult::ConnectionError;
        response.Error = curl_easy_strerror(static_cast<CURLcode>(code));
    } else if (status >= 400) {
        response.Result = WebResult::ProtocolError;
        response.Error = fmt::format("HTTP {}", status);
    }
    return response;
}

void Transfer::SetHeaders(const WebRequest& request) {
    // To libcurl "Name;" is an empty header, and "Name:" leaves out one that it would add itself.
    for (const auto& [name, value] : request.Headers) {
        AddHeader(value.empty() ? name + ";" : name + ": " + value);
    }
    AddHeader("Expect:");
    if (!std::holds_alternative<WebForm>(request.Body)) {
        AddHeader("Content-Type:");
    }
    curl_easy_setopt(Handle(), CURLOPT_HTTPHEADER, _handles->headers.get());
}

void Transfer::AddHeader(const std::string& line) {
    const char* text = OneLine(line).c_str();
    _handles->headers.reset(curl_slist_append(_handles->headers.release(), text));
}

void Transfer::SetBody(const WebRequest& request) {
    _handles->uploads = !std::holds_alternative<std::monostate>(request.Body);
    if (const auto* bytes = std::get_if<std::string>(&request.Body)) {
        SetRawBody(*bytes);
    } else if (const auto* form = std::get_if<WebForm>(&request.Body)) {
        const bool hasFile =
            std::ranges::any_of(*form, [](const FormField& field) { return field.FileName.has_value(); });
        hasFile ? SetMultipartBody(*form) : SetRawBody(UrlEncoded(*form));
    } else if (request.Method == "POST" || request.Method == "PUT") {
        SetRawBody("");
    }
}

void Transfer::SetRawBody(const std::string& bytes) {
    curl_easy_setopt(Handle(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bytes.size()));
    curl_easy_setopt(Handle(), CURLOPT_COPYPOSTFIELDS, bytes.data());
}

void Transfer::SetMultipartBody(const WebForm& form) {
    _handles->multipart.reset(curl_mime_init(Handle()));
    for (const FormField& field : form) {
        curl_mimepart* part = curl_mime_addpart(_handles->multipart.get());
        curl_mime_name(part, field.Name.c_str());
        curl_mime_data(part, field.Value.data(), field.Value.size());
        if (!field.FileName) {
            continue;
        }
        curl_mime_filename(part, field.FileName->c_str());
        curl_mime_type(part, OneLine(field.ContentType).c_str());
    }
    curl_easy_setopt(Handle(), CURLOPT_MIMEPOST, _handles->multipart.get());
}

} // namespace Engine
