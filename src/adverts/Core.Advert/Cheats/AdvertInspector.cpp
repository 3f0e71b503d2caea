/*
 * Writes a configuration as JSON and adds the checker's current value and verdict to its
 * requirements. The JSON tree and the configuration's own objects are walked side by side, because
 * the checker needs the objects and the notes belong in the tree. Requirements nested in OR, AND
 * and NOT are followed recursively. The configuration itself is left unchanged.
 */
#include "adverts/Core.Advert/Cheats/AdvertInspector.h"

#include "app/Core.Requirements/LogicRequirements.h"
#include "engine/json/JsonTree.h"
#include "foundation/Core.Json/Json.h"

namespace Core::Advert {
namespace {

using Node = boost::json::value;

// Gives null for a missing key and for a node that is no object; Pair takes null as nothing to
// visit.
Node* Member(Node& node, std::string_view key) {
    return node.is_object() ? node.get_object().if_contains(key) : nullptr;
}

/// Calls `visit` with each element of a JSON array and the one of `list` that it was written from.
template <class List, class Visit>
void Pair(Node* array, const List& list, Visit visit) {
    if (array && array->is_array()) {
        // Elements are matched by index alone, so the JSON array must keep the list's order and a
        // place for its null elements. The smaller size bounds the loop if the two differ.
        for (std::size_t index = 0; index < std::min(list.size(), array->get_array().size()); ++index) {
            // A null element is skipped but still uses up its index: of {a, null, c}, positions 0
            // and 2 are visited.
            if (list[index]) {
                visit(array->get_array()[index], list[index]);
            }
        }
    }
}

struct Annotator {
    const RequirementChecker& checker;

    // The node must be a JSON object, since as_object throws on any other kind.
    void operator()(Node& node, const std::shared_ptr<IRequirement>& requirement) const {
        node.as_object()["EvalCurrent"] = checker.EvalCurrent(requirement).ToString();
        node.as_object()["Check"] = checker.Check(requirement);

        // The keys below must match the names under which the logic requirements are serialized,
        // or their children stay without notes. An OR of two requirements ends with three
        // verdicts: its own and one for each child, which shows the branch that decided it.
        if (const auto any = std::dynamic_pointer_cast<RequirementOR>(requirement); any && any->Any) {
            Pair(Member(node, "OR"), *any->Any, *this);
        } else if (const auto all = std::dynamic_pointer_cast<RequirementAND>(requirement); all && all->All) {
            Pair(Member(node, "AND"), *all->All, *this);
        } else if (const auto no = std::dynamic_pointer_cast<RequirementNOT>(requirement); no && no->Inner) {
            (*this)(Require(Member(node, "NOT")), no->Inner);
        }
    }
};

} // namespace

std::string AdvertInspector::Inspect(const AdvertConfig& config) const {
    const Annotator annotate{*_checker};
    Node tree = JsonValue::Parse(Json::Serialize(config)).Tree();
    Pair(Member(tree, "Requirements"), config.Requirements, annotate);
    if (config.Placements) {
        // Pair passes over null placements, so the visitor may dereference the one it is given.
        Pair(Member(tree, "Placements"), *config.Placements, [&](Node& node, const auto& placement) {
            Pair(Member(node, "ProduceRequirements"), placement->ProduceRequirements, annotate);
            Pair(Member(node, "DisplayRequirements"), placement->DisplayRequirements, annotate);
        });
    }
    return JsonValue(std::move(tree)).ToText(Formatting::Indented);
}

} // namespace Core::Advert
