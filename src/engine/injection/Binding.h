#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

class Container;

/// A class or an interface, as something to ask a container for.
struct Contract {
    template <class T>
    static const Contract& Of() {
        static const Contract contract{typeid(T), LabelOf<T>(), TypeIfNamed<T>(), !std::is_base_of_v<Object, T>,
                                       &Is<T>};
        return contract;
    }

    std::type_index Type;
    std::string_view Label;
    const TypeInfo* Info;
    bool IsInterface;
    bool (*Accepts)(const Object&);
};

/// One entry of a container. Unless told otherwise, it answers for its own class and for every interface of it, an
/// interface being a base that is no `Object`. Describe it fully before anything is resolved.
class Binding {
public:
    using Factory = std::function<std::shared_ptr<Object>(Container&)>;

    /// Also answers for this base class.
    template <class Base>
    Binding& As() {
        _also.push_back(typeid(Base));
        return *this;
    }

    /// Answers for these and nothing else.
    template <class... Contracts>
    Binding& Only() {
        _also = {typeid(Contracts)...};
        return WithoutClass().WithoutInterfaces();
    }

    Binding& WithoutClass();
    Binding& WithoutInterfaces();
    /// Also answers for the direct base of its class.
    Binding& AsBase();

    /// Injected when the container starts, not on first use. A service that only listens to the bus needs this.
    Binding& Eager();
    /// Found only by those who ask for this id.
    Binding& WithId(std::string id);

    /// Given only to this class, which prefers it to bindings that are open to all.
    template <class Consumer>
    Binding& WhenInjectedInto() {
        _consumer = &Contract::Of<Consumer>();
        return *this;
    }

private:
    friend class Container;

    bool AnswersFor(const Contract& contract) const;

    std::shared_ptr<Object> _instance;
    Factory _factory;
    std::vector<std::type_index> _also;
    std::string _id;
    std::string_view _label;
    /// The class of the installer that made it, for messages; empty when none did.
    std::string _installer;
    const Contract* _consumer = nullptr;
    /// Set for a default, which is bound only while nothing answers for this.
    const Contract* _defaultFor = nullptr;
    bool _byClass = true;
    bool _byInterfaces = true;
    bool _byBase = false;
    bool _eager = false;
    bool _owned = false;
    bool _injected = false;
};

} // namespace Engine
