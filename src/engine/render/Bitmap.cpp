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
        stbi_load(file.c_str(), &bitmap.width, &bitmap.height, nullptr, Channels), stbi_image_free);
    if (!bytes) {
        throw Error("Cannot read the picture {}: {}", file.string(), stbi_failure_reason());
    }
    bitmap.bytes.assign(bytes.get(), bytes.get() + std::size_t(bitmap.width) * bitmap.height * Channels);
    return bitmap;
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    stbi_flip_vertically_on_write(1);
    if (stbi_write_png(file.c_str(), width, height, Channels, bytes.data(), width * Channels) == 0) {
        throw Error("Cannot write the picture {}", file.string());
    }
}

Color Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        throw Error("Pixel ({}, {}) is outside a picture of {} x {}", x, y, width, height);
    }
    const std::uint8_t* pixel = &bytes[(std::size_t(y) * width + x) * Channels];
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

} // namespace Engine
