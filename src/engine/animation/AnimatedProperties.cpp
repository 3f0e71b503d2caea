/*
 * Maps property names to functions that bind one value of an entity for reading and writing. The
 * table starts with the four properties that need no component, and AddBinder extends it. Bind
 * asks the binders under a name in turn until one yields a value.
 */
#include "engine/animation/AnimatedProperties.h"

#include "engine/core/PerRun.h"

namespace Engine {
namespace {

template <class Getter, class Setter>
AnimatedProperties::Binder OfEntity(Getter get, Setter set) {
    return [=](Entity& entity) { return AnimatedProperties::Of(Ref<Entity>(entity), get, set); };
}

struct Registry {
    std::multimap<std::string, AnimatedProperties::Binder> binders = {
        {"position", OfEntity(&Entity::LocalPosition, [](Entity& entity, Vec3 to) { entity.SetLocalPosition(to); })},
        {"scale", OfEntity(&Entity::LocalScale, [](Entity& entity, Vec3 to) { entity.SetLocalScale(to); })},
        {"rotation", OfEntity(&Entity::LocalAngle, &Entity::SetLocalAngle)},
        {"active", OfEntity([](Entity& entity) { return entity.IsActiveSelf() ? 1.0f : 0.0f; },
                            [](Entity& entity, float active) { entity.SetActive(active >= 0.5f); })},
    };
};

} // namespace

void AnimatedProperties::AddBinder(std::string name, Binder binder) {
    PerRun<Registry>().binders.emplace(std::move(name), std::move(binder));
}

std::optional<AnimatedValue> AnimatedProperties::Bind(Entity& entity, const std::string& name) {
    // Equal keys of a multimap keep their insertion order, so the binder added first is asked
    // first. One whose component the entity lacks yields nothing, and the search goes on.
    for (auto [entry, end] = PerRun<Registry>().binders.equal_range(name); entry != end; ++entry) {
        if (auto value = entry->second(entity)) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace Engine
