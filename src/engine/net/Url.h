#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// An absolute address. Spaces in it are escaped; nothing else is.
class Url {
public:
    /// Throws `FormatError` for anything but an absolute address.
    explicit Url(std::string_view text);

    const std::string& ToString() const { return _text; }
    std::string Host() const;
    /// Without the question mark; empty when there is none.
    std::string Query() const;

    /// Throws `FormatError` when `host` is no host name.
    Url WithHost(const std::string& host) const;
    Url WithQuery(const std::string& query) const;

    /// Percent-encodes everything but letters, digits and `-._~`.
    static std::string Escape(std::string_view text);

private:
    std::string _text;
};

} // namespace Engine
