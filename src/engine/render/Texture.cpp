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

Texture::Texture(Bitmap bitmap) : _width(bitmap.width), _height(bitmap.height), _texels(std::move(bitmap.bytes)) {}

Texture::Texture(std::filesystem::path file) : _file(std::move(file)) {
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
    return {area.x / size.x, (_height - area.y - area.height) / size.y, area.width / size.x, area.height / size.y};
}

void Texture::Write(TexelRect area, std::span<const std::uint8_t> texels) {
    const std::size_t texelSize = BytesPerTexel(_format);
    const std::size_t rowSize = texelSize * area.width;
    const bool inside = area.x >= 0 && area.y >= 0 && area.width >= 0 && area.height >= 0 &&
                        area.x + area.width <= _width && area.y + area.height <= _height;
    if (!_file.empty() || !inside || texels.size() != rowSize * area.height) {
        throw Error("Cannot write {} bytes to {} x {} texels at ({}, {})", texels.size(), area.width, area.height,
                    area.x, area.y);
    }
    for (int row = 0; row < area.height; ++row) {
        const std::size_t first = std::size_t(_height - 1 - area.y - row) * _width + area.x;
        std::ranges::copy(texels.subspan(row * rowSize, rowSize), _texels.data() + first * texelSize);
    }
    ++_revision;
}

std::uint64_t Texture::NextId() {
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace Engine
