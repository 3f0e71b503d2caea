#pragma once

#include "engine/injection/Container.h"

namespace Engine {

/// What `Object::Inject` calls for each member: `in(_items); in.Optional(_analytics);`. A member is a `Ref`, or a
/// `shared_ptr` where it must keep the service past the end of its scene. `Ref<Container>` gets the container itself.
class Injector {
public:
    Injector(Container& container, const Object& consumer, std::string_view label)
        : _container(container), _consumer(consumer), _label(label) {}

    template <template <class> class Pointer, class T>
    void operator()(Pointer<T>& member, std::string_view id = {}) {
        member = std::dynamic_pointer_cast<T>(_container.ResolveOne(RequestFor<T>(id), true));
    }

    /// Left empty when nothing is bound.
    template <template <class> class Pointer, class T>
    void Optional(Pointer<T>& member, std::string_view id = {}) {
        member = std::dynamic_pointer_cast<T>(_container.ResolveOne(RequestFor<T>(id), false));
    }

    /// Every binding, in binding order: the injecting container's, then its parents'.
    template <class T>
    void All(std::vector<Ref<T>>& members) {
        members.clear();
        for (const auto& object : _container.ResolveMany(RequestFor<T>({}))) {
            members.emplace_back(dynamic_cast<T*>(object.get()));
        }
    }

private:
    template <class T>
    Container::Request RequestFor(std::string_view id) const {
        return {Contract::Of<std::remove_const_t<T>>(), id, &_consumer, _label};
    }

    Container& _container;
    const Object& _consumer;
    std::string_view _label;
};

} // namespace Engine
