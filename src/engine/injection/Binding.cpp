/*
 * Sets the flags that describe a binding, and decides from them whether it answers for a contract.
 */
#include "engine/injection/Binding.h"

namespace Engine {

Binding& Binding::WithoutClass() {
    _byClass = false;
    return *this;
}

Binding& Binding::WithoutInterfaces() {
    _byInterfaces = false;
    return *this;
}

Binding& Binding::AsBase() {
    _byBase = true;
    return *this;
}

Binding& Binding::Eager() {
    _eager = true;
    return *this;
}

Binding& Binding::WithId(std::string id) {
    _id = std::move(id);
    return *this;
}

// The explicit list comes first because it needs no instance: a factory binding has none and
// answers through that list alone.
bool Binding::AnswersFor(const Contract& contract) const {
    if (std::ranges::find(_also, contract.Type) != _also.end()) {
        return true;
    }
    if (!_instance) {
        return false;
    }
    const Object& instance = *_instance;
    if (contract.IsInterface) {
        return _byInterfaces && contract.Accepts(instance);
    }
    // The test of `contract.Info` keeps two missing types from passing as a match.
    return (_byClass && contract.Type == typeid(instance)) ||
           (_byBase && contract.Info && contract.Info == instance.GetType().Base());
}

} // namespace Engine
