#pragma once

#include "engine/scene/Template.h"

namespace Engine {

/// A template's JSON with everything that it extends merged in, and the files that it was merged from.
struct ResolvedTemplate {
    /// A file as it was read: the address that found it, and its length and hash.
    struct Source {
        std::string Address;
        Path File;
        std::size_t Size = 0;
        std::size_t Hash = 0;

        bool operator==(const Source&) const = default;
    };

    JsonValue Tree;
    /// Its own file first.
    std::vector<Source> Sources;
};

/// Reads a template file: merges in what it extends, makes the entities, and then fills the components, whose
/// references can by then lead anywhere in the tree.
class TemplateBuilder final : public CatalogueContext {
public:
    static std::shared_ptr<Asset> Load(const AssetLocation& location);
    /// Merging a template with what it extends is kept for each address, for as long as every file that it came from
    /// reads the same, so that entering a screen again does not read and merge its templates anew. This lets go of it.
    static void ForgetResolved();

    Object* FindInTemplate(std::string_view path, Test test) override;
    Object* FindAbove(const std::function<bool(Object&)>& test) override;

private:
    struct Pending {
        Ref<Component> component;
        JsonValue fields;
        std::string place;
    };

    std::shared_ptr<const ResolvedTemplate> Resolve(const AssetLocation& location);
    /// Lays an entity's JSON over what it inherits.
    void Overlay(boost::json::value& target, const JsonReader& in);
    void OverlayChild(boost::json::value& parent, std::string_view path, const JsonReader& in);

    void Build(Entity& entity, const JsonReader& in);
    void BuildChildren(Entity& entity, const JsonReader& children);
    void AddComponent(Entity& entity, std::string_view key, const JsonReader& in);
    void FillComponents();

    std::vector<Pending> _pending;
    Entity* _current = nullptr;
    /// Of the template being resolved.
    std::vector<ResolvedTemplate::Source> _sources;
};

} // namespace Engine
