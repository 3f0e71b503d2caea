#pragma once

#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Engine {

/// The GL name of `CompressedPicture`'s block form (GL_COMPRESSED_RGBA_S3TC_DXT5_EXT).
inline constexpr unsigned CompressedPictureFormat = 0x83F3;
/// Whether the current context's device samples `CompressedPicture`'s blocks as they are.
bool KeepsCompressedPictures();

/// The textures that are in graphics memory. One comes in when it is first drawn, and leaves when it has died or has
/// not been drawn for long.
class TextureCache {
public:
    /// Needs the graphics context, to ask whether the device keeps compressed textures.
    TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    /// With `minified`, a texture from a file is read through its smaller copies.
    void Bind(int unit, const Texture& texture, bool minified);
    /// Frees what has not been drawn in the last `idleSeconds`. `now` is real time in seconds.
    void Trim(double now, double idleSeconds);
    std::size_t Count() const { return _entries.size(); }

private:
    struct Entry {
        unsigned name = 0;
        std::weak_ptr<const Object> owner;
        std::uint64_t revision = 0;
        double lastUse = 0;
        bool hasSmallerCopies = false;
        bool minified = false;
    };

    std::unordered_map<std::uint64_t, Entry> _entries;
    double _now = 0;
    bool _compression = false;
};

} // namespace Engine
