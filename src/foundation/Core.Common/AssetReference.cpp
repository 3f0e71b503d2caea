/*
 * Resolves asset keys to GUIDs through the catalogue; a key it does not find is kept unchanged.
 */
#include "foundation/Core.Common/AssetReference.h"

namespace Core {

UntypedAssetReference::UntypedAssetReference(std::string key) : _guid(std::move(key)) {
    if (const AssetLocation* location = Assets::Locate(_guid)) {
        _guid = location->Guid;
    }
}

std::string UntypedAssetReference::AssetName() const {
    const AssetLocation* location = Assets::Locate(_guid);
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole address is
    // returned.
    return location ? location->Address.substr(location->Address.rfind('/') + 1) : "";
}

void UntypedAssetReference::Read(const JsonReader& in) {
    *this = UntypedAssetReference(in.IsNull() ? "" : in.String());
    if (in.Assets() && *this && !IsReferenceExist()) {
        in.Fail(fmt::format("There is no asset '{}'", _guid));
    }
}

} // namespace Core
