#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace AssetBuild {

using Path = std::filesystem::path;

/// A fault in a source file. Reads "file:line: message", as a compiler's error does.
class SourceError : public std::runtime_error {
public:
    SourceError(const Path& file, size_t line, std::string_view message);

    /// Blames the first line of the file that holds `culprit`.
    static SourceError At(const Path& file, std::string_view culprit, std::string_view message);
};

std::string ReadText(const Path& file);
void WriteText(const Path& file, std::string_view text);

} // namespace AssetBuild
