/*
 * Keeps a picture either as texels in memory or as the path of a file, of which only the size is
 * read here. Texels lie bottom row first while areas count from the top, so `UvOf` and `Write`
 * both turn the rows over. The id tells textures apart, and the revision tells one texture's
 * contents apart over time.
 */
#include "engine/render/Texture.h"

#include "engine/core/Errors.h"

#include <stb/stb_image.h>

namespace Engine {
namespace {

std::size_t BytesPerTexel(Texture::Format format) {
    return format == Texture::Format::Rgba ? 4 : 1;
}

} // namespace

Texture::Texture(int width, int height, Format format)
    : _width(width), _height(height), _format(format), _texels(BytesPerTexel(format) * width * height) {}

Texture::Texture(Bitmap bitmap) : _width(bitmap.Width), _height(bitmap.Height), _texels(std::move(bitmap.Bytes)) {}

Texture::Texture(std::filesystem::path file, std::filesystem::path compressed)
    : _file(std::move(file)), _compressedFile(std::move(compressed)) {
    if (stbi_info(_file.c_str(), &_width, &_height, nullptr) == 0) {
        throw Error("Cannot read the picture {}: {}", _file.string(), stbi_failure_reason());
    }
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = std::make_shared<Texture>(Bitmap{1, 1, {255, 255, 255, 255}});
    return white;
}

Rect Texture::UvOf(TexelRect area) const {
    const Vec2 size(_width, _height);
    // In a texture 100 high, an area at Y 10 with height 20 starts at (100 - 10 - 20) / 100 = 0.7.
    return {area.X / size.x, (_height - area.Y - area.Height) / size.y, area.Width / size.x, area.Height / size.y};
}

void Texture::Write(TexelRect area, std::span<const std::uint8_t> texels) {
    const std::size_t texelSize = BytesPerTexel(_format);
    const std::size_t rowSize = texelSize * area.Width;
    const bool inside = area.X >= 0 && area.Y >= 0 && area.Width >= 0 && area.Height >= 0 &&
                        area.X + area.Width <= _width && area.Y + area.Height <= _height;
    // A texture from a file holds no texels to write into. The check precedes the loop, so a
    // refused write changes nothing.
    if (!_file.empty() || !inside || texels.size() != rowSize * area.Height) {
        throw Error("Cannot write {} bytes to {} x {} texels at ({}, {})", texels.size(), area.Width, area.Height,
                    area.X, area.Y);
    }
    for (int row = 0; row < area.Height; ++row) {
        // With a height of 4 and Y at 1, the first row given lands in stored row 2.
        const std::size_t first = std::size_t(_height - 1 - area.Y - row) * _width + area.X;
        std::ranges::copy(texels.subspan(row * rowSize, rowSize), _texels.data() + first * texelSize);
    }
    ++_revision;
}

std::uint64_t Texture::NextId() {
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace Engine
