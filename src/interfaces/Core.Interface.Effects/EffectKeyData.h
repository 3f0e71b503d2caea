#pragma once

#include "interfaces/Core.Interface.Effects/EffectData.h"

namespace Core::Effects {

/// The key of a registered effect: its number, or else its template.
class EffectKeyData {
public:
    EffectKeyData(int key = 0) : _key(key), _hashCode(key) {}
    EffectKeyData(TemplateReference asset) : EffectKeyData(0, std::move(asset)) {}
    EffectKeyData(int key, TemplateReference asset);
    explicit EffectKeyData(const IEffectData& data) : EffectKeyData(data.Key(), data.GetAsset()) {}

    int Key() const { return _key; }
    const std::optional<TemplateReference>& GetAsset() const { return _asset; }
    std::string AssetGUID() const { return _asset ? _asset->ToString() : ""; }
    bool IsEmpty() const { return _key == 0 && !_asset; }
    std::int32_t HashCode() const { return _hashCode; }
    std::string ToString() const { return _key != 0 ? std::to_string(_key) : AssetGUID(); }

    /// Keys with the same number other than 0 are equal, whatever their templates.
    bool operator==(const EffectKeyData& other) const;

private:
    int _key;
    std::optional<TemplateReference> _asset;
    std::int32_t _hashCode;
};

} // namespace Core::Effects
