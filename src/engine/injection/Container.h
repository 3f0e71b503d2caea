#pragma once

#include "engine/core/Signal.h"
#include "engine/events/Handlers.h"
#include "engine/injection/Binding.h"
#include "engine/injection/Hooks.h"

#include <deque>
#include <unordered_map>
#include <unordered_set>

namespace Engine {

class EventDispatcher;
class Installer;

/// Owns services and hands them to the objects that ask. The project has one, and each scene a child of it.
///
/// A service is constructed when it is bound and injected when it is first needed, so services may refer to each
/// other, and a constructor should do no more than set members.
class Container final : public Object {
    ENGINE_TYPE(Container, Object)

    /// Each container answers for itself; the one without a parent also owns the `EventDispatcher`.
    explicit Container(std::shared_ptr<Container> parent = nullptr);
    ~Container() override;

    template <class T, class... Args>
    Binding& Bind(Args&&... args) {
        return Add(std::shared_ptr<Object>(new T(std::forward<Args>(args)...)), LabelOf<T>(), true);
    }

    /// Binds what exists already, such as settings or a component. It answers for `T` too. A null is an error.
    template <class T>
    Binding& BindInstance(const std::shared_ptr<T>& instance) {
        return Add(Share(AsObject(&Require(instance))), LabelOf<T>(), false).template As<T>();
    }

    /// A default, which an earlier binding for `T`, here or in a parent, overrides: unless there is one, binds what
    /// `make` gives as `BindInstance` would. `make` runs only then. A binding for `T` that comes after the default is
    /// an error when the container starts, since it would override nothing.
    template <class T, class Make>
    void BindDefault(Make make) {
        if (!Has<T>()) {
            BindInstance(make())._defaultFor = &Contract::Of<T>();
        }
    }

    /// Binds exactly the instance's own class and its interfaces.
    Binding& BindObject(const std::shared_ptr<Object>& instance);

    /// Every request for `T` gets what `factory` returns then. Ask for it with a `shared_ptr`.
    template <class T>
    Binding& BindFactory(Binding::Factory factory) {
        Binding& binding = Add(nullptr, LabelOf<T>(), false).template Only<T>();
        binding._factory = std::move(factory);
        return binding;
    }

    /// Injects the installer, and lets it bind. One that should have come before an installer that has installed
    /// already is an error.
    void Install(const std::shared_ptr<Installer>& installer);

    /// Here or in a parent.
    template <class T>
    bool Has(std::string_view id = {}) {
        return !Matches({Contract::Of<T>(), id}).empty();
    }

    /// The nearest container's binding; null when there is none, and an error when that container has several.
    template <class T>
    std::shared_ptr<T> TryResolve(std::string_view id = {}) {
        return std::dynamic_pointer_cast<T>(ResolveOne({Contract::Of<T>(), id}, false));
    }

    template <class T>
    std::shared_ptr<T> Resolve(std::string_view id = {}) {
        return std::dynamic_pointer_cast<T>(ResolveOne({Contract::Of<T>(), id}, true));
    }

    /// This container's in binding order, then its parents'.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        std::vector<std::shared_ptr<T>> all;
        for (const auto& object : ResolveMany({Contract::Of<T>()})) {
            all.push_back(std::dynamic_pointer_cast<T>(object));
        }
        return all;
    }

    /// Constructs an object that is not bound, and injects it.
    template <class T, class... Args>
    std::shared_ptr<T> Create(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        InjectInto(*object, LabelOf<T>());
        return object;
    }

    /// Members, then `OnInjected`, then bus handlers. Doing it again registers nothing twice. Unless the object has a
    /// lifetime of its own, it retires with this container, or with a parent that has injected it too.
    void InjectInto(Object& object, std::string_view label = {});

    /// The same, but an object that is bound here is injected only once, whoever comes to it first.
    void InjectUnlessProvided(Object& object);

    /// Injects the eager services and those with hooks. Ticks begin. A binding that comes after the default that it
    /// would override is an error.
    void Start();
    /// Runs the `Initialize` hooks.
    void Initialize();
    /// Runs the disposal hooks, takes the handlers off the bus, retires the objects and lets go of them.
    void Dispose();

private:
    friend class Injector;

    struct Request {
        const Contract& contract;
        std::string_view id;
        const Object* consumer = nullptr;
        std::string_view consumerLabel;
    };
    struct Match {
        Container* container;
        Binding* binding;
    };

    Binding& Add(std::shared_ptr<Object> instance, std::string_view label, bool owned);
    void CheckDefaults() const;
    const std::vector<Binding*>& BindingsFor(const Contract& contract);
    std::vector<Match> Matches(const Request& request);
    std::shared_ptr<Object> ResolveOne(const Request& request, bool required);
    std::vector<std::shared_ptr<Object>> ResolveMany(const Request& request);
    std::shared_ptr<Object> Provide(Binding& binding);
    void MarkInjected(const Object& instance, bool injected);
    void Adopt(Object& object);
    bool IsAdoptedAbove(const Ref<Object>& object) const;
    void Fill(Object& object, std::string_view label);

    template <class Hook>
    std::vector<Ref<Hook>> InjectedWith();
    void Tick();
    void LateTick();

    std::shared_ptr<Container> _parent;
    std::shared_ptr<EventDispatcher> _dispatcher;
    std::deque<Binding> _bindings;
    std::vector<std::type_index> _installed;
    /// The class of the installer that is binding now.
    std::string _installing;
    std::unordered_map<std::type_index, std::vector<Binding*>> _byContract;
    std::unordered_set<Ref<Object>> _dependants;
    std::size_t _pruneDependantsAt = 0;
    std::vector<EventHandler> _handlers;
    std::vector<Ref<ITickable>> _tickables;
    std::vector<Ref<ILateTickable>> _lateTickables;
    bool _disposed = false;
};

} // namespace Engine
