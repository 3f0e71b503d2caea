#include "engine/render/gl/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/render/PngPixels.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <bit>

namespace Engine {
namespace {

/// Any smaller, and the neighbours in an atlas would bleed into each other.
constexpr int SmallestCopy = 2;

void Upload(const Texture& texture) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (texture.File().empty()) {
        const bool single = texture.GetFormat() == Texture::Format::Single;
        glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(), 0,
                     single ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture.Texels().data());
        return;
    }
    try {
        const PngPixels pixels(texture.File());
        // Room for the smaller copies from the start: made later, they moved the whole picture to new storage, and
        // until the copy was done the old and the new were both held. Their pages stay untouched until they are made.
        const int levels =
            std::min(SmallestCopy + 1, int(std::bit_width(unsigned(std::max(pixels.Width(), pixels.Height())))));
        glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, pixels.Width(), pixels.Height());
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.Bytes().data());
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        constexpr std::array<std::uint8_t, 4> clear{};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    }
}

GLuint Create(const Texture& texture) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, SmallestCopy);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (texture.GetFormat() == Texture::Format::Single) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    Upload(texture);
    return name;
}

} // namespace

TextureCache::~TextureCache() {
    for (const auto& [id, entry] : _entries) {
        glDeleteTextures(1, &entry.name);
    }
}

void TextureCache::Bind(int unit, const Texture& texture, bool minified) {
    glActiveTexture(GL_TEXTURE0 + unit);
    Entry& entry = _entries[texture.Id()];
    if (entry.name == 0) {
        entry = {.name = Create(texture), .owner = texture.weak_from_this(), .revision = texture.Revision()};
    }
    glBindTexture(GL_TEXTURE_2D, entry.name);
    entry.lastUse = _now;
    if (std::exchange(entry.revision, texture.Revision()) != texture.Revision()) {
        Upload(texture);
    }
    if (!texture.File().empty() && std::exchange(entry.minified, minified) != minified) {
        if (!std::exchange(entry.hasSmallerCopies, true)) {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minified ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    }
}

void TextureCache::Trim(double now, double idleSeconds) {
    // Idleness is measured up to the last frame drawn, so that a return from the background frees nothing.
    std::erase_if(_entries, [&](const auto& item) {
        const Entry& entry = item.second;
        const bool unused = entry.owner.expired() || _now - entry.lastUse > idleSeconds;
        if (unused) {
            glDeleteTextures(1, &entry.name);
        }
        return unused;
    });
    _now = now;
}

} // namespace Engine
