/*
 * Gives each object a shared record of whether it still exists, made when a token first asks,
 * emptied at destruction and freed when the last token lets go.
 */
#include "engine/core/Object.h"

namespace Engine {
namespace {

std::uint64_t retirements = 0;

} // namespace

Detail::LifeToken::LifeToken(const Object* object) {
    if (!object) {
        return;
    }
    Life*& life = object->_life._life;
    if (!life) {
        // The first share is the object's own, so a first reference brings the count to 2. After
        // `MarkDestroyed` a new record starts out null.
        life = new Life{object->_destroyed ? nullptr : const_cast<Object*>(object), 1};
    }
    _life = life;
    ++_life->shares;
}

Detail::LifeToken::~LifeToken() {
    if (_life && --_life->shares == 0) {
        delete _life;
    }
}

Object::~Object() {
    if (_life._life) {
        _life._life->object = nullptr;
    }
}

const TypeInfo& Object::GetType() const {
    return TypeOf<Object>();
}

void Object::Retire() {
    _retired = true;
    ++retirements;
}

std::uint64_t Object::RetirementCount() {
    return retirements;
}

void Object::MarkDestroyed() {
    Retire();
    _destroyed = true;
    if (_life._life) {
        _life._life->object = nullptr;
    }
}

} // namespace Engine
