/*
 * Parses, changes and escapes addresses with libcurl's URL functions. A Url holds only its text:
 * reading a part parses that text anew, and changing one sets it on a fresh parse, reads the whole
 * address back and builds another Url from it.
 */
#include "engine/net/Url.h"

#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "engine/net/CurlLibrary.h"

#include <memory>

namespace Engine {
namespace {

// Copies libcurl's string and frees the original with libcurl's own function. Null becomes an
// empty string, which is how Get reports a part that the address lacks.
std::string Adopt(char* text) {
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, Curl().Free);
    return owned ? owned.get() : "";
}

class UrlParts {
public:
    explicit UrlParts(const std::string& url) { Set(CURLUPART_URL, url); }

    UrlParts& Set(CURLUPart part, const std::string& value) {
        // The flag also admits schemes that libcurl cannot transfer; Transfer narrows them to http
        // and https.
        const CURLUcode code = Curl().UrlSet(_handle.get(), part, value.c_str(), CURLU_NON_SUPPORT_SCHEME);
        // The address stays out of the message: its query may hold a secret.
        if (code != CURLUE_OK) {
            throw FormatError("Invalid address: {}", Curl().UrlStrerror(code));
        }
        return *this;
    }

    std::string Get(CURLUPart part) const {
        char* text = nullptr;
        Curl().UrlGet(_handle.get(), part, &text, 0);
        return Adopt(text);
    }

private:
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> _handle{Curl().UrlInit(), Curl().UrlCleanup};
};

} // namespace

// libcurl refuses a raw space, so the replacement has to come before parsing.
Url::Url(std::string_view text) : _text(UrlParts(Replace(text, " ", "%20")).Get(CURLUPART_URL)) {}

std::string Url::Host() const {
    return UrlParts(_text).Get(CURLUPART_HOST);
}

std::string Url::Query() const {
    return UrlParts(_text).Get(CURLUPART_QUERY);
}

Url Url::WithHost(const std::string& host) const {
    if (host.empty()) {
        throw FormatError("Invalid address: no host");
    }
    return Url(UrlParts(_text).Set(CURLUPART_HOST, host).Get(CURLUPART_URL));
}

Url Url::WithQuery(const std::string& query) const {
    return Url(UrlParts(_text).Set(CURLUPART_QUERY, query).Get(CURLUPART_URL));
}

std::string Url::Escape(std::string_view text) {
    // libcurl takes a length of 0 as a request to measure the text itself, which would read past
    // an empty view.
    return text.empty() ? "" : Adopt(Curl().EasyEscape(nullptr, text.data(), static_cast<int>(text.size())));
}

} // namespace Engine
