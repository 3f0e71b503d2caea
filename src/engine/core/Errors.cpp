/*
 * Examines a stored exception by throwing it again and catching it by type, and throws the errors
 * that the header's access checks raise.
 */
#include "engine/core/Errors.h"

namespace Engine {

bool IsCancellation(const std::exception_ptr& exception) {
    try {
        if (exception) {
            std::rethrow_exception(exception);
        }
    } catch (const Cancelled&) {
        return true;
    } catch (...) {
        return false;
    }
    // Reached only with a null pointer, which counts as no cancellation; `MessageOf` likewise
    // gives it an empty text.
    return false;
}

std::string MessageOf(const std::exception_ptr& exception) {
    try {
        if (exception) {
            std::rethrow_exception(exception);
        }
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown exception";
    }
    return {};
}

void ThrowNull() {
    throw NullError("An absent or destroyed object was used.");
}

void ThrowOutOfRange(long long index, std::size_t size) {
    throw RangeError("Index {} is outside a list of {}.", index, size);
}

} // namespace Engine
