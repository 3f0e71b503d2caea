/*
 * Turns one WebRequest into a configured libcurl easy handle, and the state of that handle after
 * the transfer into a WebResponse. The constructor sets the options; while the handle is driven
 * from outside, libcurl passes the body to Append, and Progress can be read. Finish comes last and
 * once, because it moves the body out. The header list, the form and the receive buffer sit in
 * Handles beside the handle, since libcurl keeps pointers to them rather than copies.
 */
#include "engine/net/Transfer.h"

#include "engine/core/Errors.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/Url.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace Engine {
namespace {

// A ninth redirect ends the transfer with an error code, which Finish turns into a
// ConnectionError.
constexpr long MaxRedirects = 8;

/// The answer's body as it arrives, decoded.
struct Received {
    std::string Bytes;
    std::size_t Limit = 0;
    bool TooLarge = false;
};

/// Taking less than it is given makes libcurl end the transfer, so an answer that would grow past its limit, such as
/// a small compressed one that inflates a thousandfold, is never held whole.
size_t Append(char* data, size_t size, size_t count, void* place) {
    auto& received = *static_cast<Received*>(place);
    const std::size_t length = size * count;
    // Bytes never grows past Limit, so the subtraction cannot wrap, whereas adding length to the
    // size could. With a limit of 100 and 90 bytes held, a piece of 10 is taken and one of 11 is
    // refused.
    if (length > received.Limit - received.Bytes.size()) {
        // libcurl reports a short count as a plain write error, so this flag is what tells Finish
        // the real cause.
        received.TooLarge = true;
        return 0;
    }
    received.Bytes.append(data, length);
    return length;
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
        // The names and values are escaped before joining, so a name "a&b" with the value "1 2"
        // gives "a%26b=1%202". Even an empty field adds "=", so text is empty only ahead of the
        // first one.
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", Url::Escape(field.Name), Url::Escape(field.Value));
    }
    return text;
}

float Fraction(CURL* easy, CURLINFO done, CURLINFO total) {
    curl_off_t doneBytes = 0;
    curl_off_t totalBytes = 0;
    Curl().EasyGetinfo(easy, done, &doneBytes);
    Curl().EasyGetinfo(easy, total, &totalBytes);
    // libcurl gives -1 for a length it does not know, and that counts as no progress, as does a
    // length of 0.
    return totalBytes > 0 ? std::min(1.f, static_cast<float>(doneBytes) / static_cast<float>(totalBytes)) : 0;
}

} // namespace

struct Transfer::Handles {
    // Members are destroyed in reverse order, so the header list outlives the easy handle whose
    // option points to it.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, Curl().SlistFreeAll};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{Curl().EasyInit(), Curl().EasyCleanup};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> multipart{nullptr, Curl().MimeFree};
    bool uploads = false;
    Received received;
    struct {
        int whole = 0;
        int connect = 0;
        int stall = 0;
        bool secure = false;
    } limits;
};

Transfer::Transfer(const WebRequest& request) : _handles(std::make_unique<Handles>()) {
    CURL* easy = Handle();
    // Url throws here for an address that it cannot parse. libcurl copies string options, so the
    // temporary may end with the statement.
    Curl().EasySetopt(easy, CURLOPT_URL, Url(request.Url).ToString().c_str());
    Curl().EasySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // An address that begins with "https" may be redirected to https alone, so its request is not
    // carried on over plain http.
    Curl().EasySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.Url.starts_with("https") ? "https" : "http,https");
    Curl().EasySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    Curl().EasySetopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    // Without this libcurl may use signals for its timeouts, and those affect the whole process.
    Curl().EasySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    // libcurl's defaults, spelled out: a server whose certificate does not verify for its host gets nothing.
    Curl().EasySetopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().EasySetopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    Curl().EasySetopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    Curl().EasySetopt(easy, CURLOPT_TIMEOUT, static_cast<long>(std::max(request.TimeoutSeconds, 0)));
    // Connecting and stalling get at least 1 s, because libcurl reads 0 as its own long default
    // for the first and as no check for the second. TimedOut needs these clamped values, as they
    // are the ones in force.
    _handles->limits = {std::max(request.TimeoutSeconds, 0), std::max(request.ConnectSeconds, 1),
                        std::max(request.StallSeconds, 1), request.Url.starts_with("https")};
    Curl().EasySetopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(_handles->limits.connect));
    Curl().EasySetopt(easy, CURLOPT_LOW_SPEED_LIMIT, WebRequest::StalledBytesPerSecond);
    Curl().EasySetopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(_handles->limits.stall));
    _handles->received.Limit = request.MaxBytes;
    // Refuses at once an answer whose announced length is already too large.
    Curl().EasySetopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.MaxBytes));
    Curl().EasySetopt(easy, CURLOPT_WRITEFUNCTION, Append);
    Curl().EasySetopt(easy, CURLOPT_WRITEDATA, &_handles->received);
    SetHeaders(request);
    SetBody(request);
    // Setting a body already makes libcurl send a POST, so that method needs nothing here. The
    // others replace the verb by name, as for a PUT with a body. HEAD has its own option, without
    // which libcurl would wait for a body that does not come.
    if (request.Method == "HEAD") {
        Curl().EasySetopt(easy, CURLOPT_NOBODY, 1L);
    } else if (request.Method != "POST") {
        Curl().EasySetopt(easy, CURLOPT_CUSTOMREQUEST, OneLine(request.Method).c_str());
    }
}

// Defined here because the unique_ptr can delete Handles only where that type is complete.
Transfer::~Transfer() = default;

void* Transfer::Handle() const {
    return _handles->easy.get();
}

float Transfer::Progress() const {
    const float down = Fraction(Handle(), CURLINFO_SIZE_DOWNLOAD_T, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    const float up = Fraction(Handle(), CURLINFO_SIZE_UPLOAD_T, CURLINFO_CONTENT_LENGTH_UPLOAD_T);
    // Each direction counts for half when a body is sent: all of it sent and a quarter of the
    // answer received gives (1 + 0.25) / 2 = 0.625.
    return _handles->uploads ? (up + down) / 2 : down;
}

WebResponse Transfer::Finish(int code) {
    long status = 0;
    Curl().EasyGetinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    Received& received = _handles->received;
    WebResponse response{
        .Result = WebResult::Success, .Status = static_cast<int>(status), .Body = std::move(received.Bytes)};
    // Checked before the general failure below, which would report the write error caused by
    // Append as a ConnectionError.
    if (received.TooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.Result = WebResult::DataProcessingError;
        response.Error = fmt::format("The answer is larger than the {} bytes that the request allows", received.Limit);
        response.Body.clear();
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        response.Result = WebResult::ConnectionError;
        response.Error = TimedOut();
        response.Body.clear();
    } else if (code != CURLE_OK) {
        response.Result =
            code == CURLE_BAD_CONTENT_ENCODING ? WebResult::DataProcessingError : WebResult::ConnectionError;
        response.Error = Curl().EasyStrerror(static_cast<CURLcode>(code));
    } else if (status >= 400) {
        // Reached only when the transfer itself went well. The body is kept, so a caller can still
        // read what the server said about the error.
        response.Result = WebResult::ProtocolError;
        response.Error = fmt::format("HTTP {}", status);
    }
    return response;
}

std::string Transfer::TimedOut() const {
    const auto& limits = _handles->limits;
    curl_off_t connected = 0;
    curl_off_t elapsed = 0;
    // A connection is made once its secure layer is up too.
    Curl().EasyGetinfo(Handle(), limits.secure ? CURLINFO_APPCONNECT_TIME_T : CURLINFO_CONNECT_TIME_T, &connected);
    Curl().EasyGetinfo(Handle(), CURLINFO_TOTAL_TIME_T, &elapsed);
    // libcurl says only that time ran out: the limit that it ran out at is the one nearest to the time taken.
    const auto distance = [&](int seconds) { return std::abs(elapsed - curl_off_t(seconds) * 1'000'000); };
    // With limits of 30 s for the whole and 15 s for a stall, 30.1 s is 0.1 from the first and
    // 15.1 from the second, so the whole limit is named; 15.3 s names the stall.
    const bool isWhole = limits.whole > 0 && distance(limits.whole) < distance(limits.stall);
    const curl_off_t nearest = distance(isWhole ? limits.whole : limits.stall);
    // With a connect limit of 10 s beside those two, an unconnected end at 10.2 s is 0.2 away
    // against 4.8 for the stall. A tie goes to the connect limit.
    if (connected == 0 && distance(limits.connect) <= nearest) {
        return fmt::format("No connection to the server within {} s", limits.connect);
    }
    if (isWhole) {
        return fmt::format("The request took longer than the {} s that it allows", limits.whole);
    }
    return fmt::format("The transfer stalled: less than {} bytes a second for {} s", WebRequest::StalledBytesPerSecond,
                       limits.stall);
}

void Transfer::SetHeaders(const WebRequest& request) {
    // To libcurl "Name;" is an empty header, and "Name:" leaves out one that it would add itself.
    for (const auto& [name, value] : request.Headers) {
        AddHeader(value.empty() ? name + ";" : name + ": " + value);
    }
    // Stops libcurl from adding "Expect: 100-continue" to larger bodies and then waiting for the
    // server's go-ahead.
    AddHeader("Expect:");
    // libcurl would label raw bytes as a URL-encoded form. A real form keeps the type that libcurl
    // gives it, which for multipart also carries the boundary.
    if (!std::holds_alternative<WebForm>(request.Body)) {
        AddHeader("Content-Type:");
    }
    // Set after the last line is added, since the list has no head to point to until the first one
    // is.
    Curl().EasySetopt(Handle(), CURLOPT_HTTPHEADER, _handles->headers.get());
}

void Transfer::AddHeader(const std::string& line) {
    const char* text = OneLine(line).c_str();
    // Appending to a list that has lines returns the same head. Ownership is released first, or
    // reset would free the list it is being given.
    _handles->headers.reset(Curl().SlistAppend(_handles->headers.release(), text));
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
        // Without an empty body a POST would go out as a GET, as the constructor relies on the
        // body to choose the verb. The uploads flag stays false, so Progress follows the download
        // alone.
        SetRawBody("");
    }
}

void Transfer::SetRawBody(const std::string& bytes) {
    // The size must come first: the copy below takes that many bytes, and without it would stop at
    // the first zero byte.
    Curl().EasySetopt(Handle(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bytes.size()));
    Curl().EasySetopt(Handle(), CURLOPT_COPYPOSTFIELDS, bytes.data());
}

void Transfer::SetMultipartBody(const WebForm& form) {
    _handles->multipart.reset(Curl().MimeInit(Handle()));
    for (const FormField& field : form) {
        curl_mimepart* part = Curl().MimeAddpart(_handles->multipart.get());
        Curl().MimeName(part, field.Name.c_str());
        Curl().MimeData(part, field.Value.data(), field.Value.size());
        // A plain field ends here, so its ContentType is not used.
        if (!field.FileName) {
            continue;
        }
        Curl().MimeFilename(part, field.FileName->c_str());
        Curl().MimeType(part, OneLine(field.ContentType).c_str());
    }
    Curl().EasySetopt(Handle(), CURLOPT_MIMEPOST, _handles->multipart.get());
}

} // namespace Engine
