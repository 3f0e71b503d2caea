/*
 * Converts between dotted text and a version; `Parse` is `TryParse` with the empty result turned
 * into an exception.
 */
#include "foundation/Core.Json/Version.h"

#include "engine/core/Errors.h"
#include "engine/core/Text.h"

#include <array>

namespace Core {

std::optional<Version> Version::TryParse(std::string_view text) {
    const auto pieces = Engine::Split(text, '.');
    // The -1 defaults mark pieces that the text leaves out: "1.4" gives {1, 4, -1, -1}, which
    // `ToString` prints as "1.4" again.
    std::array numbers = {0, 0, -1, -1};
    if (pieces.size() < 2 || pieces.size() > numbers.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // A piece that is no number becomes -1, so the one test below rejects it along with
        // negative ones.
        numbers[i] = Engine::ParseInt(pieces[i]).value_or(-1);
        if (numbers[i] < 0) {
            return std::nullopt;
        }
    }
    return Version{numbers[0], numbers[1], numbers[2], numbers[3]};
}

Version Version::Parse(std::string_view text) {
    const auto version = TryParse(text);
    if (!version) {
        throw Engine::FormatError("'{}' is not a version.", text);
    }
    return *version;
}

std::string Version::ToString() const {
    std::string text = fmt::format("{}.{}", Major, Minor);
    for (const int number : {Build, Revision}) {
        if (number >= 0) {
            text += fmt::format(".{}", number);
        }
    }
    return text;
}

} // namespace Core
