#pragma once

#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "foundation/Core.Common/Common.h"

namespace Core {

/// The mirrors that stand in for one host. Every request to that host moves the same cursor.
class DomainSet {
public:
    /// Starts at a random one.
    explicit DomainSet(std::vector<std::string> domains);

    const std::string& Get() const { return At(_domains, _index); }
    const std::string& Next();

private:
    std::vector<std::string> _domains;
    int _index;
};

/// One HTTP call, with a bounded number of tries over the host's mirrors:
/// `co_await Request(url).Method("POST").Data(json).Execute()`.
class Request {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    /// Requests made from now on go to the mirrors in place of `domain`.
    static void Setup(const std::string& domain, std::vector<std::string> mirrors);

    /// Throws unless the address is absolute.
    explicit Request(std::string_view address);

    /// Only "GET" sends parameters, and only "POST" and "DELETE" parameters and a body.
    Request& Method(std::string method);
    Request& ContentType(std::string contentType);
    Request& Data(std::string data);
    /// The number of tries in all; there is always one.
    Request& Reattempts(int tries);
    /// For each try; 0 is no limit.
    Request& Timeout(int seconds);
    Request& OnProgress(std::function<void(float)> progress);
    /// The largest answer, once decoded; a larger one fails the try.
    Request& MaxBytes(std::size_t bytes);

    Request& Header(const std::string& name, std::string value);
    Request& Headers(Pairs headers);
    /// Kept in ascending order of the names.
    Request& Parameter(const std::string& name, std::string value);
    /// In the caller's order.
    Request& Parameters(Pairs parameters);
    /// Adds the integrity parameter "s". Call it last.
    Request& Sign();

    /// The answer to the last try; a failed call is no error of the task. `queue` waits for a place in the shared
    /// queue.
    Task<WebResponse> Execute(bool queue = false, CancellationToken token = {}) const;

private:
    static Task<WebResponse> Run(Request request, bool queue, CancellationToken token);
    WebRequest Build() const;

    Url _uri;
    std::shared_ptr<DomainSet> _domains;
    std::string _method = "GET";
    std::string _contentType = "text/plain";
    Pairs _headers;
    Pairs _parameters;
    std::string _data;
    int _reattempts = 3;
    int _timeout = 0;
    std::function<void(float)> _progress;
    std::size_t _maxBytes = WebRequest::DefaultMaxBytes;
};

/// Appends the pairs to the address's query as they are, without encoding them.
Url Query(const Url& address, const Request::Pairs& parameters);

} // namespace Core
