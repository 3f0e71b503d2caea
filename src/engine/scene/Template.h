#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Entity.h"

namespace Engine {

struct ResolvedTemplate;

/// A tree of entities to make copies of: a JSON file under "templates/", or under "scenes/".
///
///     {
///       "extends": "templates/kit/Window",         // start from another template; any entity may
///       "anchor": "top", "at": [0, -200], "size": [900, 300],
///       "Image": { "sprite": "art/kit/panel" },    // a capital begins a component; "Image#2" is a second one
///       "WinWindow": { "_title": "Ribbon/Title", "enabled": false },
///       "children": {
///         "Claim": { "extends": "templates/kit/Button", "Button": { "onClick": "GoMeta" } },
///         "Frame/Ribbon": { "scale": 1.2 },        // a path reaches into what was inherited
///         "Close": null                            // null takes away a child, a component or a key
///       }
///     }
///
/// An entity's keys are "active", "layer" (by default its parent's), "position", "angle" (degrees), "scale" (a number,
/// or one for each axis), "order" (its place among its siblings; by default that of the file), and for a rectangle:
/// - "anchor": [x, y], [minX, minY, maxX, maxY], or one of "center" (the default), "top", "bottom", "left", "right",
///   "top-left" and the other corners, "stretch", "stretch-top", "-bottom", "-left", "-right", "-x" and "-y";
/// - "pivot" (the centre by default), "at" (the anchored position) and "size" (the size delta);
/// - "margin": a number or [left, bottom, right, top], inwards from the anchors, in place of "at" and "size".
/// A child of a rectangle that has none of these keys, and no "position", fills its parent.
///
/// A component refers to an entity, or to a component on one, by a path. "." is its own entity and ".." the parent.
/// Otherwise the nearest match below its own entity counts, then below each ancestor in turn.
class Template final : public Asset {
    ENGINE_TYPE(Template, Asset)

    static void AddLoaders();

    /// The original. It is not in the scene and never active; read it, but do not change it.
    const Entity& Root() const { return *_root; }

    /// The copy keeps its local placement, and is named after the file.
    Entity& Instantiate(Entity* parent = nullptr) const;
    /// Switched off, so that it can be injected before its components are created.
    Entity& InstantiateInactive(Entity* parent = nullptr) const;

private:
    friend class TemplateBuilder;

    std::shared_ptr<Entity> _root;
    /// With everything that it extends merged in.
    std::shared_ptr<const ResolvedTemplate> _resolved;
};

Entity& Instantiate(std::string_view key, Entity* parent = nullptr);
/// When waits next run. Ends as cancelled if the parent is destroyed meanwhile.
Task<Ref<Entity>> InstantiateAsync(std::string key, Ref<Entity> parent = {}, CancellationToken token = {});

} // namespace Engine
