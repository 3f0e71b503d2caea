#include "engine/render/gl/TextureCache.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/render/CompressedPicture.h"
#include "engine/render/PngPixels.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace Engine {
namespace {

/// Any smaller, and the neighbours in an atlas would bleed into each other.
constexpr int SmallestCopy = 2;

/// The picture and its smaller copies, as the build made them; a compressed texture cannot make its own.
void UploadCompressed(const Texture& texture) {
    const CompressedPicture picture = CompressedPicture::Read(texture.CompressedFile());
    if (picture.Width() != texture.Width() || picture.Height() != texture.Height() ||
        int(picture.Levels().size()) > SmallestCopy + 1) {
        throw FormatError("{} holds {} x {} texels in {} levels for a picture of {} x {}",
                          texture.CompressedFile().string(), picture.Width(), picture.Height(), picture.Levels().size(),
                          texture.Width(), texture.Height());
    }
    glTexStorage2D(GL_TEXTURE_2D, GLsizei(picture.Levels().size()), CompressedPictureFormat, picture.Width(),
                   picture.Height());
    for (GLint level = 0; const CompressedPicture::Level& copy : picture.Levels()) {
        glCompressedTexSubImage2D(GL_TEXTURE_2D, level++, 0, 0, copy.Width, copy.Height, CompressedPictureFormat,
                                  GLsizei(copy.Blocks.size()), copy.Blocks.data());
    }
}

/// Whether the texture came with its smaller copies.
bool Upload(const Texture& texture, bool compression) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (texture.File().empty()) {
        const bool single = texture.GetFormat() == Texture::Format::Single;
        glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(), 0,
                     single ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture.Texels().data());
        return false;
    }
    if (compression && !texture.CompressedFile().empty()) {
        try {
            UploadCompressed(texture);
            return true;
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        }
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
    return false;
}

/// The texture's name, and whether it came with its smaller copies.
std::pair<GLuint, bool> Create(const Texture& texture, bool compression) {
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
    return {name, Upload(texture, compression)};
}

} // namespace

bool KeepsCompressedPictures() {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(i)));
        if (name && std::strcmp(name, "GL_EXT_texture_compression_s3tc") == 0) {
            return true;
        }
    }
    return false;
}

TextureCache::TextureCache() : _compression(KeepsCompressedPictures()) {}

TextureCache::~TextureCache() {
    for (const auto& [id, entry] : _entries) {
        glDeleteTextures(1, &entry.name);
    }
}

void TextureCache::Bind(int unit, const Texture& texture, bool minified) {
    glActiveTexture(GL_TEXTURE0 + unit);
    Entry& entry = _entries[texture.Id()];
    if (entry.name == 0) {
        const auto [name, complete] = Create(texture, _compression);
        entry = {.name = name,
                 .owner = texture.weak_from_this(),
                 .revision = texture.Revision(),
                 .hasSmallerCopies = complete};
    }
    glBindTexture(GL_TEXTURE_2D, entry.name);
    entry.lastUse = _now;
    if (std::exchange(entry.revision, texture.Revision()) != texture.Revision()) {
        Upload(texture, _compression);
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
