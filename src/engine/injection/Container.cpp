/*
 * Keeps bindings in order, picks those that answer a request, and injects each instance when it is
 * first needed. A request gathers matches from this container upwards through its parents; Provide
 * then runs the factory or fills the instance through an Injector, whose members come back as
 * further requests. Start injects eager and hooked services and connects the ticks, Initialize
 * calls what was injected, and Dispose runs the disposal hooks in reverse before letting go. A
 * container and its children share one dispatcher.
 */
#include "engine/injection/Container.h"

#include "engine/core/Finally.h"
#include "engine/core/Sweep.h"
#include "engine/events/EventDispatcher.h"
#include "engine/injection/Injector.h"
#include "engine/injection/Installer.h"
#include "engine/tasks/FrameLoop.h"

#include <ranges>

namespace Engine {
namespace {

// Services that have gone are passed over. The lock keeps each of the others alive until its own
// hook returns.
template <class Range, class Hook>
void CallEach(const Range& services, void (Hook::*hook)()) {
    for (const Ref<Hook>& service : services) {
        if (const auto alive = service.Lock()) {
            Guarded([&] { (*alive.*hook)(); });
        }
    }
}

bool HasHooks(const Object& service) {
    return Is<IInitializable>(service) || Is<ITickable>(service) || Is<ILateTickable>(service) ||
           Is<IDisposable>(service) || Is<ILateDisposable>(service);
}

} // namespace

Container::Container(std::shared_ptr<Container> parent)
    : _parent(std::move(parent)), _dispatcher(_parent ? _parent->_dispatcher : std::make_shared<EventDispatcher>()) {
    // Bound through a factory, since `shared_from_this` does not work inside a constructor, and an
    // instance held here would keep the container alive for ever.
    BindFactory<Container>([](Container& self) { return self.shared_from_this(); });
    if (!_parent) {
        BindInstance(_dispatcher);
    }
}

Container::~Container() {
    Dispose();
}

Binding& Container::BindObject(const std::shared_ptr<Object>& instance) {
    return Add(instance, Require(instance).GetType().Name(), false);
}

void Container::Install(const std::shared_ptr<Installer>& installer) {
    const Installer& self = Require(installer);
    // If A precedes B and B has installed already, installing A throws here, before A is injected
    // or binds anything.
    for (const InstallerClass& later : self.Precedes()) {
        if (std::ranges::find(_installed, later.Type) != _installed.end()) {
            throw StateError("{} must install before {}, which reads what it leaves.", self.GetType().Name(),
                             later.Label);
        }
    }
    _installed.emplace_back(typeid(self));
    // Injected before it installs, so an installer can use services that earlier ones have bound.
    InjectInto(*installer);
    installer->Install(*this);
}

void Container::InjectInto(Object& object, std::string_view label) {
    if (_disposed) {
        throw StateError("{} cannot be injected: the container has gone.", object.GetType().Name());
    }
    // An object with its own lifetime is filled but not recorded, so Dispose does not retire it.
    if (!object.HasOwnLifetime()) {
        Adopt(object);
    }
    Fill(object, label.empty() ? object.GetType().Name() : label);
}

// Looks the object up by address among this container's own bindings. A bound one goes through
// Provide, whose injected mark prevents a second filling; any other is injected on each call.
void Container::InjectUnlessProvided(Object& object) {
    const auto bound =
        std::ranges::find(_bindings, &object, [](const Binding& entry) { return entry._instance.get(); });
    if (bound == _bindings.end()) {
        InjectInto(object);
    } else {
        Provide(*bound);
    }
}

void Container::Start() {
    CheckDefaults();
    // By index, since injecting a service may bind further ones.
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        Binding& binding = _bindings[i];
        // Hooks count only if the binding answers for interfaces, since InjectedWith finds
        // services by the hook interface they answer for.
        if (binding._instance && (binding._eager || (binding._byInterfaces && HasHooks(*binding._instance)))) {
            Provide(binding);
        }
    }
    // Collected after the loop, because InjectedWith leaves out what is not injected yet. A
    // service first injected after this point gets no ticks.
    _tickables = InjectedWith<ITickable>();
    _lateTickables = InjectedWith<ILateTickable>();
    FrameLoop::On(Phase::Tick).Connect(this, &Container::Tick);
    FrameLoop::On(Phase::LateTick).Connect(this, &Container::LateTick);
}

void Container::Initialize() {
    CallEach(InjectedWith<IInitializable>(), &IInitializable::Initialize);
}

void Container::Dispose() {
    if (IsRetired()) {
        return;
    }
    // Comes before the hooks, so that a hook that calls Dispose again, or the destructor later,
    // returns at once.
    Retire();
    CallEach(InjectedWith<IDisposable>() | std::views::reverse, &IDisposable::Dispose);
    CallEach(InjectedWith<ILateDisposable>() | std::views::reverse, &ILateDisposable::LateDispose);
    // Set only after the hooks, which may therefore still resolve and inject. From here on
    // InjectInto throws and BindingsFor gathers nothing new.
    _disposed = true;

    // The set is swapped out first, so that retiring an object may touch `_dependants` without
    // upsetting the loop. What a parent has adopted too is left for that parent to retire.
    for (const Ref<Object>& object : std::exchange(_dependants, {})) {
        if (object && !IsAdoptedAbove(object)) {
            object->Retire();
        }
    }
    for (const EventHandler& handler : std::exchange(_handlers, {})) {
        _dispatcher->RemoveListener(handler);
    }
    _dispatcher->Clear();

    // The entries themselves stay, since a call further up the stack may be looking at one.
    for (Binding& binding : _bindings | std::views::reverse) {
        // Moved into a local, so the entry is already empty when the object's destructor runs.
        const auto released = std::move(binding._instance);
    }
    _byContract.clear();
}

Binding& Container::Add(std::shared_ptr<Object> instance, std::string_view label, bool owned) {
    // The new entry may answer for contracts already looked up, so the lists are dropped. The
    // deque matters as well: it leaves earlier entries in place as it grows, and callers and
    // `_byContract` hold references and pointers to them.
    _byContract.clear();
    Binding& binding = _bindings.emplace_back();
    binding._instance = std::move(instance);
    binding._label = label;
    binding._owned = owned;
    return binding;
}

void Container::CheckDefaults() const {
    for (auto binding = _bindings.begin(); binding != _bindings.end(); ++binding) {
        const Contract* contract = binding->_defaultFor;
        // Only later entries are searched, as BindDefault has already looked at the earlier ones.
        // With a default at index 2, an entry at index 5 that answers for the same contract
        // throws.
        const auto later = contract ? std::find_if(std::next(binding), _bindings.end(),
                                                   [&](const Binding& other) { return other.AnswersFor(*contract); })
                                    : _bindings.end();
        if (later != _bindings.end()) {
            throw StateError("{} is bound after the default for {}, which it would override; bind it before that.",
                             later->_label, contract->Label);
        }
    }
}

// Fills the list on the first request for a type and reuses it, even when empty, until the next
// Add. The returned reference is good only until then.
const std::vector<Binding*>& Container::BindingsFor(const Contract& contract) {
    const auto [entry, isNew] = _byContract.try_emplace(contract.Type);
    if (isNew && !_disposed) {
        for (Binding& binding : _bindings) {
            if (binding.AnswersFor(contract)) {
                entry->second.push_back(&binding);
            }
        }
    }
    return entry->second;
}

std::vector<Container::Match> Container::Matches(const Request& request) {
    std::vector<Match> matches;
    for (Container* container = this; container; container = container->_parent.get()) {
        for (Binding* binding : container->BindingsFor(request.contract)) {
            // A binding kept for one consumer is invisible to requests that name none, such as
            // those of Has and Resolve.
            const bool permitted =
                !binding->_consumer || (request.consumer && binding->_consumer->Accepts(*request.consumer));
            const bool destroyed = binding->_instance && binding->_instance->IsDestroyed();
            // Ids must be equal both ways: a binding with an id is not found by a request without
            // one.
            if (permitted && !destroyed && binding->_id == request.id) {
                matches.push_back({container, binding});
            }
        }
    }
    return matches;
}

std::shared_ptr<Object> Container::ResolveOne(const Request& request, bool required) {
    std::vector<Match> matches = Matches(request);
    if (!matches.empty()) {
        // The first match belongs to the nearest container. One here and three in the parent
        // leaves one; two here and one in the parent leaves two, which is an error.
        std::erase_if(matches, [nearest = matches[0].container](Match match) { return match.container != nearest; });
    }
    const auto isOpen = [](Match match) { return !match.binding->_consumer; };
    // A binding meant for this consumer displaces the open ones. Since distance was settled above,
    // an open binding here still hides a consumer's own binding in a parent.
    if (!std::ranges::all_of(matches, isOpen)) {
        std::erase_if(matches, isOpen);
    }
    if (matches.size() == 1) {
        return matches[0].container->Provide(*matches[0].binding);
    }
    if (matches.empty() && !required) {
        return nullptr;
    }
    throw StateError("{} bound for {}{}{}.", matches.empty() ? "Nothing is" : "More than one thing is",
                     request.contract.Label, request.id.empty() ? "" : fmt::format(" with the id '{}'", request.id),
                     request.consumer ? fmt::format(", which {} asks for", request.consumerLabel) : "");
}

std::vector<std::shared_ptr<Object>> Container::ResolveMany(const Request& request) {
    std::vector<std::shared_ptr<Object>> objects;
    for (const Match match : Matches(request)) {
        objects.push_back(match.container->Provide(*match.binding));
    }
    return objects;
}

// A factory runs on every request, and its result is not injected here. An instance is filled on
// the first request and handed out as it is afterwards.
std::shared_ptr<Object> Container::Provide(Binding& binding) {
    if (binding._factory) {
        return binding._factory(*this);
    }
    const auto instance = binding._instance;
    if (instance && !binding._injected) {
        // Marked beforehand, since services may refer to each other; but one that fails is not handed out half filled.
        MarkInjected(*instance, true);
        Finally undo([&] { MarkInjected(*instance, false); });
        // Only what Bind constructed goes through InjectInto and may be adopted. An object that
        // existed before is just filled.
        binding._owned ? InjectInto(*instance, binding._label) : Fill(*instance, binding._label);
        undo.Dismiss();
    }
    return instance;
}

// One instance may be bound several times, so every entry that holds it is marked; otherwise the
// next entry would inject it again.
void Container::MarkInjected(const Object& instance, bool injected) {
    for (Binding& binding : _bindings) {
        if (binding._instance.get() == &instance) {
            binding._injected = injected;
        }
    }
}

void Container::Adopt(Object& object) {
    // Dead references are swept only when the set reaches a limit, which then grows with the
    // survivors: 20 left gives 56. The first call sweeps an empty set and sets the limit to 16.
    if (_dependants.size() >= _pruneDependantsAt) {
        std::erase_if(_dependants, std::logical_not());
        _pruneDependantsAt = 2 * _dependants.size() + 16;
    }
    _dependants.emplace(object);
    object.Reinstate();
}

bool Container::IsAdoptedAbove(const Ref<Object>& object) const {
    return _parent && (_parent->_dependants.contains(object) || _parent->IsAdoptedAbove(object));
}

void Container::Fill(Object& object, std::string_view label) {
    Injector injector(*this, object, label);
    object.Inject(injector);
    object.OnInjected();
    // Injection may have destroyed the object or disposed this container. Handlers added now would
    // stay on the bus, since Dispose has already gone through `_handlers`.
    if (object.IsDestroyed() || _disposed) {
        return;
    }
    for (EventHandler& handler : Handlers::Of(object)) {
        // The handler itself is moved into the dispatcher, so target and index are kept apart for
        // Dispose to remove it by.
        EventHandler identity{handler.Target, handler.Index};
        if (_dispatcher->AddListener(std::move(handler))) {
            AppendSweepingDead(_handlers, std::move(identity), [](const EventHandler& entry) { return !entry.Target; });
        }
    }
}

// Covers this container's own bindings, in their order. A service bound twice is listed once, so
// its hook runs once.
template <class Hook>
std::vector<Ref<Hook>> Container::InjectedWith() {
    std::vector<Ref<Hook>> services;
    for (const Binding* binding : BindingsFor(Contract::Of<Hook>())) {
        const Ref<Hook> service = dynamic_cast<Hook*>(binding->_instance.get());
        if (binding->_injected && std::ranges::find(services, service) == services.end()) {
            services.push_back(service);
        }
    }
    return services;
}

void Container::Tick() {
    // Goes one service at a time and tests for retirement before each, so a Tick that disposes the
    // container stops the rest of the pass.
    for (std::size_t i = 0; i < _tickables.size() && !IsRetired(); ++i) {
        CallEach(std::span(&_tickables[i], 1), &ITickable::Tick);
    }
}

void Container::LateTick() {
    for (std::size_t i = 0; i < _lateTickables.size() && !IsRetired(); ++i) {
        CallEach(std::span(&_lateTickables[i], 1), &ILateTickable::LateTick);
    }
}

} // namespace Engine
