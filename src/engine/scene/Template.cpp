/*
 * Makes copies of loaded templates, at once or after an asynchronous load, and registers the JSON
 * loader for both folders. The ways to a copy all pass through `InstantiateInactive`, which
 * records the template as the copy's source; the others then give the copy the original's own
 * active flag.
 */
#include "engine/scene/Template.h"

#include "engine/scene/TemplateBuilder.h"

namespace Engine {

void Template::AddLoaders() {
    Assets::AddLoader({".json", "templates", TemplateBuilder::Load});
    Assets::AddLoader({".json", "scenes", TemplateBuilder::Load});
}

Entity& Template::Instantiate(Entity* parent) const {
    const Ref<Entity> instance = InstantiateInactive(parent);
    instance->SetActive(_root->IsActiveSelf());
    return *instance;
}

Entity& Template::InstantiateInactive(Entity* parent) const {
    Entity& instance = _root->CloneInactive(parent);
    instance._source = shared_from_this();
    return instance;
}

Entity& Instantiate(std::string_view key, Entity* parent) {
    return Assets::Load<Template>(key)->Instantiate(parent);
}

Task<Ref<Entity>> InstantiateAsync(std::string key, Ref<Entity> parent, CancellationToken token) {
    // Noted before the wait, because afterwards a destroyed parent and one that was never given
    // both test false.
    const bool hasParent = parent.Identity() != nullptr;
    const auto source = co_await Assets::LoadAsync<Template>(std::move(key), std::move(token));
    if (hasParent && !parent) {
        throw Cancelled("The parent has been destroyed.");
    }
    co_return source->Instantiate(parent.Get());
}

} // namespace Engine
