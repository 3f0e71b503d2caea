/*
 * Collects the settings of an HTTP call and sends it, trying again on failure. `Execute` hands a
 * copy of the request to a coroutine, which builds a new web request for each try, so that each
 * one takes the mirror that is current at that moment. The mirror sets are kept per host for the
 * run and shared by the requests to that host, so one request's failure also moves the others on.
 * `Setup` has to come before a request is constructed, because the constructor looks up its
 * mirrors.
 */
#include "foundation/Core.Common/Server/Request.h"

#include "engine/net/Web.h"
#include "engine/platform/Random.h"
#include "foundation/Core.Common/HashObject.h"

namespace Core {
namespace {

/// Where in the digest the signature's four characters lie. The server cuts at the same place.
constexpr std::size_t SignatureOffset = 8;

struct Mirrors {
    OrderedMap<std::string, std::shared_ptr<DomainSet>> byHost;
};

// Replaces the value of the first pair with this name where it stands; `place`, an iterator into
// `pairs`, counts only for a new name. Names are compared exactly, letter case included.
void Put(Request::Pairs& pairs, const std::string& name, std::string value, Request::Pairs::iterator place) {
    const auto found = std::ranges::find(pairs, name, &Request::Pairs::value_type::first);
    if (found == pairs.end()) {
        pairs.emplace(place, name, std::move(value));
    } else {
        found->second = std::move(value);
    }
}

} // namespace

// The size is read from the member, as the parameter is already moved from. This relies on
// `_domains` being declared before `_index`.
DomainSet::DomainSet(std::vector<std::string> domains)
    : _domains(std::move(domains)), _index(Random::Shared().Range(0, int(_domains.size()))) {}

const std::string& DomainSet::Next() {
    // Wraps to the start: with three domains, index 2 is followed by 0.
    _index = int(Remainder(_index + 1, std::ssize(_domains)));
    return Get();
}

void Request::Setup(const std::string& domain, std::vector<std::string> mirrors) {
    // A second call for a domain puts a new set in place; requests made earlier keep the old one
    // through their shared pointer.
    PerRun<Mirrors>().byHost.Set(domain, std::make_shared<DomainSet>(std::move(mirrors)));
}

Request::Request(std::string_view address) : _uri(address) {
    if (const auto* domains = PerRun<Mirrors>().byHost.Find(_uri.Host())) {
        _domains = *domains;
    }
}

Request& Request::Method(std::string method) {
    _method = std::move(method);
    return *this;
}

Request& Request::ContentType(std::string contentType) {
    _contentType = std::move(contentType);
    return *this;
}

Request& Request::Data(std::string data) {
    _data = std::move(data);
    return *this;
}

Request& Request::Reattempts(int tries) {
    _reattempts = tries;
    return *this;
}

Request& Request::Timeout(int seconds) {
    _timeout = seconds;
    return *this;
}

Request& Request::OnProgress(std::function<void(float)> progress) {
    _progress = std::move(progress);
    return *this;
}

Request& Request::MaxBytes(std::size_t bytes) {
    _maxBytes = bytes;
    return *this;
}

Request& Request::Header(const std::string& name, std::string value) {
    Put(_headers, name, std::move(value), _headers.end());
    return *this;
}

Request& Request::Headers(Pairs headers) {
    _headers = std::move(headers);
    return *this;
}

Request& Request::Parameter(const std::string& name, std::string value) {
    // A new name goes before the first greater one: "b" lands between "a" and "c". The order
    // matters beyond looks, since `Sign` joins the values in it.
    const auto place = std::ranges::find_if(_parameters, [&](const auto& pair) { return pair.first > name; });
    Put(_parameters, name, std::move(value), place);
    return *this;
}

Request& Request::Parameters(Pairs parameters) {
    _parameters = std::move(parameters);
    return *this;
}

// The value is a random digit followed by four characters of a digest over that digit, the
// parameter values in order, and the data. With the digit 7, the values "1" and "2" and the data
// "x", the digest is taken of "712x". Names are not part of it.
Request& Request::Sign() {
    const std::string nonce = std::to_string(Random::Shared().Range(0, 10));
    std::string content = nonce;
    for (const auto& [name, value] : _parameters) {
        content += value;
    }
    return Parameter("s", nonce + Hash::Compute(content + _data).substr(SignatureOffset, 4));
}

Task<WebResponse> Request::Execute(bool queue, CancellationToken token) const {
    return Run(*this, queue, std::move(token));
}

// Takes the request by value, so that the coroutine owns it after the caller's builder is gone.
Task<WebResponse> Request::Run(Request request, bool queue, CancellationToken token) {
    for (int attempt = 1;; ++attempt) {
        WebResponse response = co_await (queue ? Web::SendQueued : Web::Send)(request.Build(), token);
        // Moves on after the last try too, so that the next request to this host starts at another
        // mirror.
        if (!response.Succeeded() && request._domains) {
            request._domains->Next();
        }
        // Tested after sending, so a count of 0 still makes one try, and 3 makes at most three.
        if (response.Succeeded() || attempt >= request._reattempts) {
            co_return response;
        }
    }
}

// Data takes the body when there is any, which leaves the query for the parameters. Without data,
// a POST or DELETE sends its parameters as a form, and the content type set on the request is not
// used.
WebRequest Request::Build() const {
    WebRequest request{.Method = _method,
                       .Headers = _headers,
                       .TimeoutSeconds = _timeout,
                       .OnProgress = _progress,
                       .MaxBytes = _maxBytes};
    Url address = _domains ? _uri.WithHost(_domains->Get()) : _uri;
    const bool mayHaveBody = _method == "POST" || _method == "DELETE";
    if (_method == "GET" || (mayHaveBody && !_data.empty())) {
        address = Query(address, _parameters);
        request.SetHeader("Content-Type", _contentType);
        if (mayHaveBody) {
            request.Body = _data;
        }
    } else if (mayHaveBody && !_parameters.empty()) {
        WebForm& form = request.Body.emplace<WebForm>();
        for (const auto& [name, value] : _parameters) {
            form.push_back({name, value});
        }
    }
    request.Url = address.ToString();
    return request;
}

Url Query(const Url& address, const Request::Pairs& parameters) {
    std::string query = address.Query();
    for (const auto& [name, value] : parameters) {
        // No separator goes before the first pair of an empty query: "a=1" with b=2 becomes
        // "a=1&b=2".
        query += fmt::format("{}{}={}", query.empty() ? "" : "&", name, value);
    }
    return parameters.empty() ? address : address.WithQuery(query);
}

} // namespace Core
