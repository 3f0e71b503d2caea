#pragma once

#include "Relief.h"
#include "SourceError.h"

#include <map>
#include <vector>

namespace AssetBuild {

/// What each `$name` stands for.
using Values = std::map<std::string, std::string>;

/// Reads drawings and turns them into plain SVG: fills in values, picks a variant, inlines other drawings and
/// adds relief. docs/art.md describes the source form.
class Drawings {
public:
    /// `shared` holds the palette and the definitions that every drawing sees.
    explicit Drawings(const Path& shared);

    /// The root element as written.
    const Element& Source(const Path& file);

    /// One empty name when the drawing has no variants.
    std::vector<std::string> Variants(const Path& file);

    Element Expand(const Path& file, const std::string& variant, const Values& given);

    /// Every file read so far.
    std::vector<Path> Files() const;

private:
    struct Scope {
        Path File;
        std::string Variant;
        Values Known;
        float Depth = 6;
        int Nesting = 0;
    };

    Element ExpandFile(Scope scope, const Values& given);
    Element ExpandElement(const Element& source, Scope& scope);
    Element Inline(const Element& use, Scope scope);

    Path _shared;
    std::map<Path, Element> _sources;
    Relief _relief;
};

} // namespace AssetBuild
