#include "engine/core/Sealed.h"

#include "engine/core/Text.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr std::string_view Lead = "\n// digest ";
constexpr std::size_t DigestSize = 32;
// A line's digest comes first, where a change of one byte cannot leave a comment that a reader would skip: "/" alone is
// no JSON, and "//" would hide the whole line.
constexpr std::string_view LineLead = "/*";
constexpr std::string_view LineEnd = "*/";

bool IsDigest(std::string_view text) {
    return text.size() == DigestSize &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

std::string Sealed(std::string_view text) {
    std::string sealed(text);
    sealed.append(Lead).append(Md5Hex(text)).append("\n");
    return sealed;
}

Unsealed Unseal(std::string_view stored) {
    // The digest is the last line, and a comment; the game writes no other comment.
    std::string_view lines = stored;
    if (lines.ends_with('\n')) {
        lines.remove_suffix(1);
    }
    const std::size_t start = lines.rfind('\n');
    if (start == std::string_view::npos || !lines.substr(start + 1).starts_with("//")) {
        return {stored, Seal::None};
    }
    const std::string_view text = stored.substr(0, start);
    std::string_view comment = stored.substr(start);
    const bool isWhole = comment.starts_with(Lead) && comment.ends_with('\n') &&
                         (comment = comment.substr(Lead.size(), comment.size() - Lead.size() - 1), IsDigest(comment)) &&
                         comment == Md5Hex(text);
    return {text, isWhole ? Seal::Whole : Seal::Broken};
}

std::string SealedLine(std::string_view line) {
    std::string sealed(LineLead);
    sealed.append(Md5Hex(line)).append(LineEnd).append(line);
    return sealed;
}

Unsealed UnsealLine(std::string_view line) {
    if (!line.starts_with(LineLead)) {
        return {line, Seal::None};
    }
    const std::size_t start = LineLead.size() + DigestSize + LineEnd.size();
    const bool isWhole = line.size() >= start && line.substr(LineLead.size() + DigestSize).starts_with(LineEnd) &&
                         IsDigest(line.substr(LineLead.size(), DigestSize)) &&
                         line.substr(LineLead.size(), DigestSize) == Md5Hex(line.substr(start));
    return {line.substr(std::min(start, line.size())), isWhole ? Seal::Whole : Seal::Broken};
}

} // namespace Engine
