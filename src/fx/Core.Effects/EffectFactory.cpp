/*
 * Turns an effect description into the effect that plays it, testing the description's runtime
 * type kind by kind until one matches.
 */
#include "fx/Core.Effects/EffectFactory.h"

#include "fx/Core.Effects/GenericEffect.h"
#include "fx/Core.Effects/SimpleEffect.h"

namespace Core::Effects {

std::shared_ptr<IEffect> EffectFactory::Build(const std::shared_ptr<IEffectData>& data) {
    if (const auto simple = std::dynamic_pointer_cast<SimpleEffectData>(data)) {
        return std::make_shared<SimpleEffect>(*simple);
    }
    if (const auto trail = std::dynamic_pointer_cast<TrailEffectData>(data)) {
        return std::make_shared<TrailEffect>(*trail);
    }
    if (const auto generic = std::dynamic_pointer_cast<GenericEffectData>(data)) {
        // The generic effect shares ownership of the description, while the other two read theirs
        // by reference.
        return std::make_shared<GenericEffect>(generic);
    }
    // A null description also ends here, since each cast of it gives null.
    throw RangeError("The argument 'data' is of no known kind of effect.");
}

} // namespace Core::Effects
