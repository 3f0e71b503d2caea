#pragma once

#include "engine/assets/Assets.h"
#include "foundation/Core.Common/Common.h"

namespace Engine {
class Template;
} // namespace Engine

namespace Core {

/// Names an asset without loading it. It is its GUID: in comparisons, as text, and in stored data. An asset file
/// spells it as the address. An empty one is absent.
class UntypedAssetReference {
public:
    UntypedAssetReference() = default;
    /// From a GUID, or from the address of an asset in the catalogue.
    explicit UntypedAssetReference(std::string key);

    const std::string& Guid() const { return _guid; }
    const std::string& ToString() const { return _guid; }
    /// The last part of its address; empty if the catalogue does not know it.
    std::string AssetName() const;

    explicit operator bool() const { return !_guid.empty(); }
    bool IsReferenceValid() const { return !IsBlank(_guid); }
    bool IsReferenceExist() const { return Assets::Locate(_guid) != nullptr; }

    void Read(const JsonReader& in);

    bool operator==(const UntypedAssetReference&) const = default;

private:
    std::string _guid;
};

template <class T>
class AssetReference : public UntypedAssetReference {
public:
    using UntypedAssetReference::UntypedAssetReference;

    std::shared_ptr<T> Load() const { return Assets::Load<T>(Guid()); }
    Task<std::shared_ptr<T>> LoadAsync(CancellationToken token = {}) const {
        return Assets::LoadAsync<T>(Guid(), token);
    }
};

using TemplateReference = AssetReference<Template>;

/// A definition that others point at, such as an item or an offer.
template <class TReference>
class ReferencedAsset : public Asset {
public:
    TReference Reference() const { return TReference(Guid()); }
    operator TReference() const { return Reference(); }
};

} // namespace Core

template <std::derived_from<Core::UntypedAssetReference> T>
struct Engine::Codec<T> {
    static void Read(T& value, const JsonReader& in, FieldOptions) { value.Read(in); }
    static void Write(const T& value, JsonWriter& out, FieldOptions) { out.String(value.Guid()); }
    static bool IsNull(const T& value) { return !value; }
};

template <std::derived_from<Core::UntypedAssetReference> T>
struct std::hash<T> {
    std::size_t operator()(const T& reference) const { return std::hash<std::string>()(reference.Guid()); }
};
