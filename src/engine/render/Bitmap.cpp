#include "engine/render/Bitmap.h"

#include "engine/core/Errors.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace Engine {
namespace {

constexpr int Channels = 4;

} // namespace

Bitmap Bitmap::ReadPng(const std::filesystem::path& file) {
    Bitmap bitmap;
    stbi_set_flip_vertically_on_load_thread(1);
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
        stbi_load(file.c_str(), &bitmap.Width, &bitmap.Height, nullptr, Channels), stbi_image_free);
    if (!bytes) {
        throw Error("Cannot read the picture {}: {}", file.string(), stbi_failure_reason());
    }
    bitmap.Bytes.assign(bytes.get(), bytes.get() + std::size_t(bitmap.Width) * bitmap.Height * Channels);
    return bitmap;
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    stbi_flip_vertically_on_write(1);
    if (stbi_write_png(file.c_str(), Width, Height, Channels, Bytes.data(), Width * Channels) == 0) {
        throw Error("Cannot write the picture {}", file.string());
    }
}

Color Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width || y >= Height) {
        throw Error("Pixel ({}, {}) is outside a picture of {} x {}", x, y, Width, Height);
    }
    const std::uint8_t* pixel = &Bytes[(std::size_t(y) * Width + x) * Channels];
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

} // namespace Engine
