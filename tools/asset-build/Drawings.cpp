/*
 * Expands drawing sources into plain SVG trees by recursion. Expand takes the palette from the
 * shared drawing, then runs the wanted drawing and the shared one through ExpandFile, which
 * settles the values and hands the root to ExpandElement. That method expands an element's
 * children, and passes references to other files to Inline, which goes back to ExpandFile. A Scope
 * carries file, variant, values and depth down the tree, while parsed files and the relief's ids
 * are shared by the whole object.
 */
#include "Drawings.h"

#include "Shade.h"

#include <algorithm>
#include <boost/property_tree/xml_parser.hpp>
#include <fmt/format.h>
#include <sstream>

namespace AssetBuild {
namespace {

constexpr int MaxNesting = 16;

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::string_view Letters(std::string_view text, size_t from) {
    const std::string_view rest = text.substr(std::min(from, text.size()));
    return {rest.begin(), std::ranges::find_if_not(rest, [](unsigned char c) { return std::isalpha(c) != 0; })};
}

/// Replaces each `$name` and `$name.tone`.
std::string Substitute(std::string text, const Values& values, const Path& file) {
    for (size_t start = text.find('$'); start != std::string::npos; start = text.find('$', start)) {
        const std::string name(Letters(text, start + 1));
        size_t end = start + 1 + name.size();
        const auto found = values.find(name);
        if (found == values.end()) {
            throw SourceError::At(file, "$" + name, "unknown value $" + name);
        }
        std::string value = found->second;
        // At the end of the text, text[end] is the terminating zero. A dot without letters after
        // it stays as plain text; $skin.dark with skin=#F00000 becomes #C30410.
        if (const std::string_view tone = Letters(text, end + 1); text[end] == '.' && !tone.empty()) {
            end += 1 + tone.size();
            try {
                value = Shade(value, tone);
            } catch (const std::invalid_argument& error) {
                throw SourceError::At(file, text.substr(start, end - start), error.what());
            }
        }
        text.replace(start, end - start, value);
        start += value.size();
    }
    return text;
}

/// Takes every "name=value" of `list` into `values`.
void Assign(Values& values, const std::string& list, const Path& file) {
    for (const std::string& word : Words(list)) {
        const size_t equals = word.find('=');
        if (equals == std::string::npos) {
            throw SourceError::At(file, word, fmt::format("expected name=value, found \"{}\"", word));
        }
        // The right side is evaluated before the entry is made or changed, so skin=$skin.dark
        // reads the earlier value. Later words can use earlier ones.
        values[word.substr(0, equals)] = Substitute(word.substr(equals + 1), values, file);
    }
}

/// "calm; angry skin=#F00000" gives each variant's name with its assignments.
std::vector<std::pair<std::string, std::string>> ParseVariants(const Element& root) {
    std::vector<std::pair<std::string, std::string>> variants;
    std::istringstream list(Attribute(root, "data-variants"));
    for (std::string name, assignments; list >> name;) {
        assignments.clear();
        // The semicolon sticks to a name without assignments, as in "calm;". Otherwise everything
        // up to the next semicolon belongs to the name.
        if (name.ends_with(';')) {
            name.pop_back();
        } else {
            std::getline(list, assignments, ';');
        }
        variants.emplace_back(name, assignments);
    }
    return variants;
}

bool IsShown(const Element& element, const std::string& variant) {
    const std::vector<std::string> only = Words(Attribute(element, "data-only"));
    return only.empty() || std::ranges::find(only, variant) != only.end();
}

} // namespace

Drawings::Drawings(const Path& shared) : _shared(shared) {}

// Parses a file on first use and then answers from the map. Map entries stay in place when others
// are added, so ExpandFile can hold its root while nested drawings are read.
const Element& Drawings::Source(const Path& file) {
    namespace Parser = boost::property_tree::xml_parser;
    if (!_sources.contains(file)) {
        Element document;
        try {
            Parser::read_xml(file.string(), document, Parser::no_comments | Parser::trim_whitespace);
        } catch (const Parser::xml_parser_error& error) {
            throw SourceError(file, error.line(), error.message());
        }
        if (document.count("svg") == 0) {
            throw SourceError(file, 1, "the root element is not <svg>");
        }
        _sources[file] = document.get_child("svg");
    }
    return _sources[file];
}

std::vector<std::string> Drawings::Variants(const Path& file) {
    std::vector<std::string> names;
    for (const auto& variant : ParseVariants(Source(file))) {
        names.push_back(variant.first);
    }
    return names.empty() ? std::vector<std::string>{""} : names;
}

// The palette is filled first so that the drawing's own assignments can refer to it. The given
// values do not reach the shared definitions.
Element Drawings::Expand(const Path& file, const std::string& variant, const Values& given) {
    Values palette;
    Assign(palette, Attribute(Source(_shared), "data-set"), _shared);
    Element root = ExpandFile({file, variant, palette}, given);
    root.add_child("defs", ExpandFile({_shared, variant, palette}, {}));
    return root;
}

std::vector<Path> Drawings::Files() const {
    std::vector<Path> files;
    for (const auto& source : _sources) {
        files.push_back(source.first);
    }
    return files;
}

// Later sources win: inherited values, then the file's data-set, then its variant, then the given
// values. Each value is computed as it is read, so with "skin=#F00000 edge=$skin.dark" a given
// skin replaces skin but leaves edge at #C30410.
Element Drawings::ExpandFile(Scope scope, const Values& given) {
    const Element& root = Source(scope.File);
    Assign(scope.Known, Attribute(root, "data-set"), scope.File);
    for (const auto& [name, assignments] : ParseVariants(root)) {
        if (name == scope.Variant) {
            Assign(scope.Known, assignments, scope.File);
        }
    }
    for (const auto& [name, value] : given) {
        scope.Known[name] = value;
    }
    return ExpandElement(root, scope);
}

Element Drawings::ExpandElement(const Element& source, Scope& scope) {
    Element result(source.data());
    // Puts the attribute node in even when the source has none, because Inline and Relief fetch it
    // without a default.
    Element& attributes = result.put_child(Attributes, source.get_child(Attributes, {}));
    attributes.erase("data-variants");
    for (auto& [name, value] : attributes) {
        value.data() = Substitute(value.data(), scope.Known, scope.File);
    }
    scope.Depth = attributes.get("data-relief", scope.Depth);

    for (const auto& [tag, child] : source) {
        if (tag == Attributes || !IsShown(child, scope.Variant)) {
            continue;
        }
        // A copy for each child, so its depth reaches its own relief and children but not its
        // siblings.
        Scope inner = scope;
        const Element expanded = ExpandElement(child, inner);
        if (tag == "use" && !Attribute(expanded, "href").starts_with('#')) {
            result.add_child("g", Inline(expanded, inner));
        } else if (Relief::Applies(expanded)) {
            try {
                result.add_child("g", _relief.Apply(tag, expanded, inner.Depth));
            } catch (const std::invalid_argument& error) {
                // Looks for the colour as written, since a substituted value need not occur in the
                // file.
                throw SourceError::At(scope.File, Attribute(child, "fill", Attribute(child, "stroke")), error.what());
            }
        } else {
            result.add_child(tag, expanded);
        }
    }
    return result;
}

Element Drawings::Inline(const Element& use, Scope scope) {
    const std::string address = Attribute(use, "href");
    const size_t hash = address.find('#');
    // "face.svg#angry" means face.svg beside the using file. Normalising makes "a/../b.svg" and
    // "b.svg" one entry in the cache.
    const Path file = (scope.File.parent_path() / address.substr(0, hash)).lexically_normal();
    if (!std::filesystem::is_regular_file(file)) {
        throw SourceError::At(scope.File, address, "no such drawing: " + address);
    }
    // Counted per chain, as the scope is a copy; the seventeenth level throws, which ends an
    // endless recursion.
    if (++scope.Nesting > MaxNesting) {
        throw SourceError::At(scope.File, address, "drawings use each other in a circle");
    }
    Values given;
    Assign(given, Attribute(use, "data-set"), scope.File);
    if (hash != std::string::npos) {
        scope.Variant = address.substr(hash + 1);
    }
    scope.File = file;
    Element group = ExpandFile(scope, given);
    // The attributes of the use replace those of the inlined root, whose own width and height are
    // dropped.
    group.put_child(Attributes, use.get_child(Attributes));
    return group;
}

} // namespace AssetBuild
