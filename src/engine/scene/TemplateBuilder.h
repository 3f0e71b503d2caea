#pragma once

#include "engine/scene/Template.h"

namespace Engine {

/// Reads a template file: merges in what it extends, makes the entities, and then fills the components, whose
/// references can by then lead anywhere in the tree.
class TemplateBuilder final : public CatalogueContext {
public:
    static std::shared_ptr<Asset> Load(const AssetLocation& location);

    Object* FindInTemplate(std::string_view path, Test test) override;
    Object* FindAbove(const std::function<bool(Object&)>& test) override;

private:
    struct Pending {
        Ref<Component> component;
        JsonValue fields;
        std::string place;
    };

    /// Lays an entity's JSON over what it inherits.
    static void Overlay(boost::json::value& target, const JsonReader& in);
    static void OverlayChild(boost::json::value& parent, std::string_view path, const JsonReader& in);

    void Build(Entity& entity, const JsonReader& in);
    void BuildChildren(Entity& entity, const JsonReader& children);
    void AddComponent(Entity& entity, std::string_view key, const JsonReader& in);
    void FillComponents();

    std::vector<Pending> _pending;
    Entity* _current = nullptr;
};

} // namespace Engine
