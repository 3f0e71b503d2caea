/*
 * Fills in a configuration's hash from its own JSON, when it is read from an asset or prepared for
 * writing.
 */
#include "foundation/Core.Common/HashObject.h"

#include "foundation/Core.Json/Json.h"

namespace Core {

void HashObject::Describe(Fields& field) {
    field("Hash", _hash);
}

void HashObject::OnReadFromAsset() {
    UpdateHash();
    OnDeserialize();
}

void HashObject::PrepareToSerialize() {
    UpdateHash();
    OnSerialize();
}

void HashObject::UpdateHash() {
    // `_hash` is itself part of the JSON, so it gets the same value before each digest; otherwise
    // the old hash would change the new one.
    _hash = "";
    _hash = Hash::Compute(Json::Serialize(*this));
}

} // namespace Core
