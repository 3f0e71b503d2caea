/*
 * Turns a template's JSON into a tree of entities in three passes. `Resolve` merges the file with
 * what it extends into one JSON tree, or reuses a kept result whose files are unchanged. `Build`
 * walks that tree, creates entities and components, and queues each component's fields.
 * `FillComponents` reads those fields last, since their paths may lead to entities that come later
 * in the file. The builder is also the context of its JSON readers, and its path searches start
 * from `_current`.
 */
#include "engine/scene/TemplateBuilder.h"

#include "engine/core/PerRun.h"
#include "engine/fields/Fields.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/json/JsonTree.h"
#include "engine/scene/RectTransform.h"

namespace Engine {
namespace {

constexpr std::array RectKeys = {"anchor", "pivot", "at", "size", "margin"};
constexpr std::array OtherKeys = {"active", "layer", "position", "angle", "scale", "order", "children"};

bool IsComponentKey(std::string_view key) {
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

template <class T>
T ValueOr(const JsonReader& in, std::string_view key, T fallback) {
    const auto value = in.Find(key);
    return value ? ReadValue<T>(*value) : fallback;
}

/// As minimum x and y, then maximum x and y.
Vec4 ReadAnchors(const JsonReader& in) {
    static const std::map<std::string, Vec4> named = {
        {"center", {.5, .5, .5, .5}},   {"top", {.5, 1, .5, 1}},         {"bottom", {.5, 0, .5, 0}},
        {"left", {0, .5, 0, .5}},       {"right", {1, .5, 1, .5}},       {"top-left", {0, 1, 0, 1}},
        {"top-right", {1, 1, 1, 1}},    {"bottom-left", {0, 0, 0, 0}},   {"bottom-right", {1, 0, 1, 0}},
        {"stretch", {0, 0, 1, 1}},      {"stretch-top", {0, 1, 1, 1}},   {"stretch-bottom", {0, 0, 1, 0}},
        {"stretch-left", {0, 0, 0, 1}}, {"stretch-right", {1, 0, 1, 1}}, {"stretch-x", {0, .5, 1, .5}},
        {"stretch-y", {.5, 0, .5, 1}}};
    if (in.Kind() != JsonKind::String) {
        // Two numbers are a point that serves as both corners: [0.5, 1] gives (0.5, 1, 0.5, 1),
        // the same as "top".
        return in.Size() == 2 ? Vec4(ReadValue<Vec2>(in), ReadValue<Vec2>(in)) : ReadValue<Vec4>(in);
    }
    const auto found = named.find(in.String());
    if (found == named.end()) {
        in.Fail("Unknown anchor");
    }
    return found->second;
}

void ReadRect(Entity& entity, const JsonReader& in) {
    const bool isPlaced = std::ranges::any_of(RectKeys, [&](const char* key) { return in.Find(key).has_value(); });
    // Filling needs a parent that already has its rectangle, which holds because `Build` places an
    // entity before it creates the children.
    const bool fills = !isPlaced && !in.Find("position") && entity.Parent() && entity.Parent()->FindRect();
    if (!isPlaced && !fills) {
        return;
    }
    const auto anchor = in.Find("anchor");
    const auto margin = in.Find("margin");
    // A margin without an anchor stretches over the parent, as filling does; otherwise the default
    // is the centre.
    const Vec4 anchors = anchor ? ReadAnchors(*anchor) : fills || margin ? Vec4(0, 0, 1, 1) : Vec4(0.5f);
    // Stands in for a missing "at", so an entity with "position" and "size" keeps the position
    // that `ReadPlacement` has just set.
    const Vec2 position = entity.LocalPosition();
    RectTransform& rect = entity.GetRect();
    rect.Set({anchors.x, anchors.y}, {anchors.z, anchors.w}, ValueOr(in, "pivot", Vec2(0.5f)),
             ValueOr(in, "at", position), ValueOr(in, "size", Vec2()));
    // Comes after `Set`, so that it overrides "at" and "size". The far sides are negated to point
    // inwards: [10, 20, 30, 40] gives the offsets (10, 20) and (-30, -40).
    if (margin) {
        const Vec4 sides = ReadValue<Vec4>(*margin);
        rect.SetOffsets({sides.x, sides.y}, {-sides.z, -sides.w});
    }
}

void ReadPlacement(Entity& entity, const JsonReader& in) {
    entity.SetLayer(ValueOr(in, "layer", entity.Parent() ? entity.Parent()->Layer() : 0));
    entity.SetActive(ValueOr(in, "active", true));
    entity.SetLocalPosition(ValueOr(in, "position", Vec3()));
    entity.SetLocalAngle(ValueOr(in, "angle", 0.0f));
    if (const auto scale = in.Find("scale")) {
        Vec3 value(1);
        Codec<Vec3>::Read(value, *scale, {});
        entity.SetLocalScale(value);
    }
    ReadRect(entity, in);
}

/// Kept from one entry of a screen to the next: a few kilobytes for each template.
struct Resolutions {
    // `Load` adds to it, `Resolve` looks in it, and `ForgetResolved` empties it.
    std::unordered_map<std::string, std::shared_ptr<const ResolvedTemplate>> byAddress;
};

ResolvedTemplate::Source SourceOf(const AssetLocation& location, std::string_view text) {
    return {location.Address, location.File, text.size(), std::hash<std::string_view>()(text)};
}

/// Whether the address still finds the same file, and the file still holds what was merged.
bool IsCurrent(const ResolvedTemplate::Source& source) {
    const AssetLocation* location = Assets::Locate(source.Address);
    return location && location->File == source.File && SourceOf(*location, Assets::ReadText(*location)) == source;
}

Object* OnEntity(Entity* entity, AssetContext::Test test) {
    // The entity itself is tried first, then its components in order, so one search serves
    // references to either kind.
    if (!entity || test(*entity)) {
        return entity;
    }
    const auto& components = entity->Components();
    const auto found = std::ranges::find_if(components, [test](const auto& component) { return test(*component); });
    return found == components.end() ? nullptr : found->get();
}

} // namespace

// Resolves, builds and fills in that order. The root is named after the file without its
// extension, so "kit/Window.json" gives "Window".
std::shared_ptr<Asset> TemplateBuilder::Load(const AssetLocation& location) {
    TemplateBuilder builder;
    const auto result = std::make_shared<Template>();
    result->_resolved = builder.Resolve(location);
    result->_root = Entity::CreateLoose(location.File.stem());
    builder.Build(*result->_root, JsonReader(result->_resolved->Tree.Tree(), &builder));
    builder.FillComponents();
    // Reached only when building and filling have succeeded, so a template that throws on the way
    // is not kept.
    PerRun<Resolutions>().byAddress[location.Address] = result->_resolved;
    return result;
}

void TemplateBuilder::ForgetResolved() {
    PerRun<Resolutions>().byAddress.clear();
}

std::shared_ptr<const ResolvedTemplate> TemplateBuilder::Resolve(const AssetLocation& location) {
    const std::string text = Assets::ReadText(location);
    auto& kept = PerRun<Resolutions>().byAddress;
    if (const auto found = kept.find(location.Address); found != kept.end()) {
        const std::vector<ResolvedTemplate::Source>& sources = found->second->Sources;
        // The template's own text has just been read and is compared directly; the files it
        // extends are located and read again. There is always a first source, because the list is
        // started with the template's own file.
        if (sources.front() == SourceOf(location, text) && std::all_of(sources.begin() + 1, sources.end(), IsCurrent)) {
            return found->second;
        }
    }
    // Must be set before `Overlay`, which appends the sources of each template that is extended.
    _sources = {SourceOf(location, text)};
    JsonTree tree = boost::json::object();
    Overlay(tree, JsonReader(JsonValue::Parse(text).Tree(), this));
    auto resolved = std::make_shared<ResolvedTemplate>();
    resolved->Tree = JsonValue(std::move(tree));
    resolved->Sources = std::move(_sources);
    return resolved;
}

void TemplateBuilder::Overlay(JsonTree& target, const JsonReader& in) {
    if (const auto base = in.Find("extends")) {
        if (base->Kind() != JsonKind::String) {
            base->Fail("Expected a template's address");
        }
        const ResolvedTemplate& inherited = *ReadValue<std::shared_ptr<Template>>(*base)->_resolved;
        // Replaces whatever the target held, and does so before any of the entity's own keys,
        // wherever "extends" stands in the file. An inherited child that is given an "extends"
        // therefore starts anew from that template.
        target = inherited.Tree.Tree();
        for (const ResolvedTemplate::Source& source : inherited.Sources) {
            // Two children may extend the same template; its files are listed once, so that they
            // are checked once.
            if (std::ranges::find(_sources, source) == _sources.end()) {
                _sources.push_back(source);
            }
        }
    }
    in.ForEachMember([&](std::string_view key, const JsonReader& value) {
        auto& members = target.as_object();
        if (key == "children") {
            value.ForEachMember(
                [&](std::string_view path, const JsonReader& child) { OverlayChild(target, path, child); });
        } else if (value.IsNull()) {
            // The stable form keeps the order of the remaining members, in which components are
            // attached and children created. Removing a key that is not there does nothing,
            // whereas removing an unknown child fails.
            members.stable_erase(key);
        } else if (key != "extends" && key != "guid") {
            // A key that is new starts as null and is then merged into. "extends" and "guid" stay
            // out of the merged tree, where `Build` would reject them as unknown keys.
            MergeJson(members[key], value.Tree());
        }
    });
}

// Follows a path one name at a time. For "Frame/Ribbon", "Frame" must already exist, and the call
// repeats on it with "Ribbon". The last name may be new, which adds a child, unless the value is
// null.
void TemplateBuilder::OverlayChild(JsonTree& parent, std::string_view path, const JsonReader& in) {
    JsonTree& slot = parent.as_object()["children"];
    auto& children = slot.is_object() ? slot.get_object() : slot.emplace_object();
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    if (!children.contains(name) && (slash != std::string_view::npos || in.IsNull())) {
        in.Fail(fmt::format("There is no child '{}'", name));
    }
    if (slash != std::string_view::npos) {
        OverlayChild(children[name], path.substr(slash + 1), in);
    } else if (in.IsNull()) {
        children.stable_erase(name);
    } else {
        // `emplace` leaves an existing child as it is, so the JSON is laid over the inherited one;
        // a new child starts empty.
        Overlay(children.emplace(name, boost::json::object()).first->value(), in);
    }
}

void TemplateBuilder::Build(Entity& entity, const JsonReader& in) {
    // Comes before the children, which take their default layer from this entity and look at its
    // rectangle.
    ReadPlacement(entity, in);
    in.ForEachMember([&](std::string_view key, const JsonReader& value) {
        if (IsComponentKey(key)) {
            AddComponent(entity, key, value);
        } else if (std::ranges::count(RectKeys, key) + std::ranges::count(OtherKeys, key) == 0) {
            value.Fail("Unknown key");
        }
    });
    if (const auto children = in.Find("children")) {
        BuildChildren(entity, *children);
    }
}

void TemplateBuilder::BuildChildren(Entity& entity, const JsonReader& children) {
    std::vector<std::pair<Entity*, int>> ordered;
    children.ForEachMember([&](std::string_view name, const JsonReader& in) {
        Entity& child = Entity::Create(std::string(name), &entity);
        Build(child, in);
        if (const auto order = in.Find("order")) {
            ordered.emplace_back(&child, ReadValue<int>(*order));
        }
    });
    // Set only when all the siblings exist, so that creating a later one cannot disturb the
    // places. They are applied in file order, so of two children that ask for the same place the
    // later one is set last.
    for (const auto& [child, order] : ordered) {
        child->SetSiblingIndex(order);
    }
}

void TemplateBuilder::AddComponent(Entity& entity, std::string_view key, const JsonReader& in) {
    // Whatever follows '#' only keeps the JSON keys apart: "Image#2" looks up "Image".
    auto types = TypeRegistry::Current().Find(key.substr(0, key.find('#')), TypeRegistry::Access::Assets);
    // Other types of the same name are dropped before the count, so they do not make a component's
    // name ambiguous.
    std::erase_if(types, [](const TypeInfo* type) { return !type->IsA(TypeOf<Component>()); });
    if (types.size() != 1) {
        in.Fail(types.empty() ? "Unknown component" : "Several components have this name: give the full one");
    }
    const auto component = std::static_pointer_cast<Component>(types[0]->Create());
    component->_enabled = ValueOr(in, "enabled", true);
    entity.Attach(component);

    JsonTree fields = in.Tree();
    // Already applied above, so it is taken out of the copy that is later read as the component's
    // fields.
    fields.get_object().stable_erase("enabled");
    // The path is kept along with the fields, so that the later reader still knows its place in
    // the file.
    _pending.push_back({component, JsonValue(std::move(fields)), in.Path()});
}

void TemplateBuilder::FillComponents() {
    for (const Pending& pending : _pending) {
        // Must be set before the read, which may call `FindInTemplate` or `FindAbove` for this
        // component.
        _current = &pending.component->Owner();
        Fields::Of(*pending.component).Read(JsonReader(pending.fields.Tree(), this, pending.place));
    }
}

Object* TemplateBuilder::FindInTemplate(std::string_view path, Test test) {
    if (path == "." || path.starts_with("..")) {
        Entity* entity = _current;
        for (const std::string& step : Split(path, '/')) {
            // "../Title" goes to the parent and then to its "Title". Once a step finds nothing,
            // the entity stays null through the remaining steps and the result is null.
            entity = !entity || step == "." ? entity : step == ".." ? entity->Parent() : entity->Find(step);
        }
        return OnEntity(entity, test);
    }
    for (Entity* scope = _current; scope; scope = scope->Parent()) {
        if (Entity* entity = scope->FindDescendant(path)) {
            // The first entity that matches the path decides. If neither it nor its components
            // pass the test, the result is null and no further ancestor is searched.
            return OnEntity(entity, test);
        }
    }
    return nullptr;
}

Object* TemplateBuilder::FindAbove(const std::function<bool(Object&)>& test) {
    for (const Ref<Component>& component : _current->GetComponentsInParents<Component>()) {
        if (test(*component)) {
            return component.Get();
        }
    }
    return nullptr;
}

} // namespace Engine
