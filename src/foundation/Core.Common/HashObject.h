#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core {

namespace Hash {

/// The MD5 digest, as 32 lower-case hexadecimal digits.
inline std::string Compute(std::string_view input) {
    return Md5Hex(input);
}

} // namespace Hash

/// A configuration that remote data can replace. Its hash tells whether it has changed: one from an asset gets the
/// digest of its own JSON, and one from remote data keeps the "Hash" that it came with, if any.
class HashObject : public Object {
    ENGINE_TYPE(HashObject, Object)

    const std::optional<std::string>& Hash() const { return _hash; }

    void Describe(Fields& field) override;
    void OnReadFromAsset() final;
    /// For tools that write an asset.
    void PrepareToSerialize();

protected:
    virtual void OnSerialize() {}
    virtual void OnDeserialize() {}

private:
    void UpdateHash();

    std::optional<std::string> _hash;
};

} // namespace Core
