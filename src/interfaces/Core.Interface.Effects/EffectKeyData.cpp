/*
 * Hashes an effect key once, on construction, so that comparing two unlike keys can usually stop
 * at an integer without building GUID strings.
 */
#include "interfaces/Core.Interface.Effects/EffectKeyData.h"

namespace Core::Effects {
namespace {

/// FNV-1a, which is the same on every platform.
std::int32_t HashOf(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const unsigned char byte : text) {
        hash = (hash ^ byte) * 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

} // namespace

// `_hashCode` must stay declared after `_asset`: it reads the member, because the parameter has
// been moved from by then.
EffectKeyData::EffectKeyData(int key, TemplateReference asset)
    : _key(key), _asset(std::move(asset)), _hashCode(key != 0 ? key : HashOf(_asset->ToString())) {}

bool EffectKeyData::operator==(const EffectKeyData& other) const {
    return _hashCode == other._hashCode && (_key == other._key || AssetGUID() == other.AssetGUID());
}

} // namespace Core::Effects
