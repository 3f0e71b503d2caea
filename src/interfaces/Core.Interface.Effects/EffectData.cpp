/*
 * Lists the stored fields of effects; a trail puts its completion duration ahead of its base's
 * fields.
 */
#include "interfaces/Core.Interface.Effects/EffectData.h"

namespace Core::Effects {

void EffectData::Describe(Fields& field) {
    field("_key", _key);
    field("_asset", _asset);
}

void TrailEffectData::Describe(Fields& field) {
    field("_completeDuration", _completeDuration);
    Super::Describe(field);
}

} // namespace Core::Effects
