#pragma once

#include "engine/net/WebRequest.h"

#include <memory>

namespace Engine {

/// One request as libcurl sees it. Handles are `void*` there too.
class Transfer {
public:
    /// Throws for an address, method or header that cannot be sent.
    explicit Transfer(const WebRequest& request);
    ~Transfer();

    void* Handle() const;
    float Progress() const;

    /// The answer, given libcurl's result code for the handle.
    WebResponse Finish(int code);

private:
    struct Handles;

    /// Which of the request's limits ended it, in a few words.
    std::string TimedOut() const;

    void SetHeaders(const WebRequest& request);
    void AddHeader(const std::string& line);
    void SetBody(const WebRequest& request);
    void SetRawBody(const std::string& bytes);
    void SetMultipartBody(const WebForm& form);

    std::unique_ptr<Handles> _handles;
};

} // namespace Engine
