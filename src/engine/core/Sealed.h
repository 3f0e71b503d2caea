#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Whether a stored text came back as it was written. The game's JSON files end in a comment that holds the digest of
/// the text before it: every reader of the game's JSON skips comments, so an earlier release reads such a file as
/// before, and drops the comment when it writes the file again, which then reads as one of an earlier release.
enum class Seal {
    /// No digest: written by an earlier release, or by hand.
    None,
    /// The text is the one that was written.
    Whole,
    /// The text or its digest changed after it was written.
    Broken,
};

/// `text` followed by the comment that holds its digest.
std::string Sealed(std::string_view text);

struct Unsealed {
    /// The text without its digest: what was given to `Sealed`, when the seal is whole.
    std::string_view Text;
    Engine::Seal Seal = Seal::None;
};

/// What `stored` holds, a text that `Sealed` may have made, and whether it is whole.
Unsealed Unseal(std::string_view stored);

/// The same for one line of a file that grows by lines, which must hold no line break: `line` led by a comment that
/// holds its digest, so that each line can be checked on its own, and a reader that knows no digest skips it.
std::string SealedLine(std::string_view line);
/// A line that does not begin with a comment carries no digest; one that does and is not whole is broken.
Unsealed UnsealLine(std::string_view line);

} // namespace Engine
