#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

/// A block of texels, counted from the top left as in picture files.
struct TexelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

/// A picture to draw with. It holds no graphics memory: the device uploads it when it is first drawn, and lets go of it
/// when it is no longer. Texture coordinates have (0, 0) at the bottom left.
class Texture final : public Asset {
    ENGINE_TYPE(Texture, Asset)

    enum class Format {
        Rgba,   ///< Four bytes a texel, premultiplied.
        Single, ///< One byte a texel, read as white of that opacity: a distance field, for one.
    };

    /// All texels start as zero.
    Texture(int width, int height, Format format);
    explicit Texture(Bitmap bitmap);
    /// Reads only the size of a premultiplied PNG; the texels stay on disk until the texture is drawn. A device that
    /// can keep them compressed reads them from `compressed` instead, a `CompressedPicture` of the same size.
    explicit Texture(std::filesystem::path file, std::filesystem::path compressed = {});

    /// What a mesh without a texture is drawn with.
    static const std::shared_ptr<Texture>& White();

    int Width() const { return _width; }
    int Height() const { return _height; }
    Format GetFormat() const { return _format; }
    Rect UvOf(TexelRect area) const;

    /// Replaces an area with tightly packed texels, top row first. Not for a texture that lives in a file.
    void Write(TexelRect area, std::span<const std::uint8_t> texels);

    /// Never reused, unlike the texture's address.
    std::uint64_t Id() const { return _id; }
    /// Rises with every write.
    std::uint64_t Revision() const { return _revision; }
    /// Empty for a texture that lives in memory.
    const std::filesystem::path& File() const { return _file; }
    /// Empty unless the texture's file has a compressed copy.
    const std::filesystem::path& CompressedFile() const { return _compressedFile; }
    /// Bottom row first; empty for a texture that lives in a file.
    std::span<const std::uint8_t> Texels() const { return _texels; }

private:
    static std::uint64_t NextId();

    std::uint64_t _id = NextId();
    std::uint64_t _revision = 0;
    int _width = 0;
    int _height = 0;
    Format _format = Format::Rgba;
    std::vector<std::uint8_t> _texels;
    std::filesystem::path _file;
    std::filesystem::path _compressedFile;
};

} // namespace Engine
