#pragma once

#include "engine/core/Object.h"

#include <string>

namespace Engine {

class AssetError : public Error {
public:
    using Error::Error;
};

/// Base of what the catalogue loads. A `shared_ptr` is the counted handle: dropping it is the release.
/// A settings file is a JSON object whose "__type" names a registered class of `Asset`.
class Asset : public Object {
    ENGINE_TYPE(Asset, Object)

    /// Its path under assets/, without the extension. Empty for one that was made at run time.
    const std::string& Address() const { return _address; }
    /// Derived from the address, unless the file pins one with a "guid" key near its top.
    const std::string& Guid() const { return _guid; }
    /// The last part of the address.
    std::string Name() const { return _address.substr(_address.rfind('/') + 1); }

    /// Runs once the fields are read. Throwing here reports the file as broken.
    virtual void OnLoaded() {}
    /// Whether the catalogue keeps it when nothing else holds it, to hand out again while its file reads the same. Only
    /// for an asset that is dear to read and holds little: no pictures, sounds or other assets.
    virtual bool IsKeptUnused() const { return false; }

    bool HasOwnLifetime() const final { return true; }

private:
    friend class Assets;

    std::string _address;
    std::string _guid;
};

/// A file's text, without a byte-order mark: ".txt" files, and the JSON under "levels/" and "data/".
class TextAsset final : public Asset {
    ENGINE_TYPE(TextAsset, Asset)

    explicit TextAsset(std::string text) : Text(std::move(text)) {}

    const std::string Text;
};

} // namespace Engine
