#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Engine {

/// Base of the errors that the game throws itself. The message is a format pattern when arguments follow it.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(std::string_view pattern, const First& first, const Rest&... rest)
        : Error(fmt::vformat(pattern, fmt::make_format_args(first, rest...))) {}
};

/// Something was asked of an object that is absent or destroyed.
class NullError : public Error {
public:
    using Error::Error;
};

class ArgumentError : public Error {
public:
    using Error::Error;
};

class RangeError : public Error {
public:
    using Error::Error;
};

/// The call is not allowed in the object's present state.
class StateError : public Error {
public:
    using Error::Error;
};

class FormatError : public Error {
public:
    using Error::Error;
};

class TimeoutError : public Error {
public:
    using Error::Error;
};

/// Ends a flow that is no longer wanted. It is not an `Error`: nobody logs it.
class Cancelled : public std::exception {
public:
    explicit Cancelled(std::string message = "The operation was cancelled.") : _message(std::move(message)) {}
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};

bool IsCancellation(const std::exception_ptr& exception);
std::string MessageOf(const std::exception_ptr& exception);

[[noreturn]] void ThrowNull();
[[noreturn]] void ThrowOutOfRange(long long index, std::size_t size);

/// `*pointer`, or a `NullError`. For pointers and optionals that data from outside can leave empty.
template <class Pointer>
auto& Require(Pointer&& pointer) {
    if (!pointer) {
        ThrowNull();
    }
    return *pointer;
}

/// `list[index]`, or a `RangeError`.
template <class List>
decltype(auto) At(List& list, long long index) {
    if (index < 0 || static_cast<std::size_t>(index) >= std::size(list)) {
        ThrowOutOfRange(index, std::size(list));
    }
    return list[static_cast<std::size_t>(index)];
}

} // namespace Engine
