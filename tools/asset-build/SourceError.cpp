/*
 * Reads and writes whole files, and finds the line an error belongs to by searching the file again
 * for the offending text.
 */
#include "SourceError.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>

namespace AssetBuild {

SourceError::SourceError(const Path& file, size_t line, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, message)) {}

SourceError SourceError::At(const Path& file, std::string_view culprit, std::string_view message) {
    const std::string text = ReadText(file);
    const size_t place = text.find(culprit);
    const std::string_view before(text.data(), place == std::string::npos ? 0 : place);
    return {file, 1 + static_cast<size_t>(std::ranges::count(before, '\n')), message};
}

std::string ReadText(const Path& file) {
    std::ifstream stream(file);
    if (!stream) {
        throw std::runtime_error(file.string() + ": cannot be read");
    }
    return {std::istreambuf_iterator<char>(stream), {}};
}

void WriteText(const Path& file, std::string_view text) {
    std::ofstream stream(file);
    // Flushes before the test, so that a failed write shows here.
    if (!(stream << text << std::flush)) {
        throw std::runtime_error(file.string() + ": cannot be written");
    }
}

} // namespace AssetBuild
