/*
 * Reads and writes PNG pictures through stb, keeping four bytes a pixel and the bottom row first.
 * PngPixels owns the decoded memory, which ReadPng copies into a Bitmap. Failures to read or write
 * throw.
 */
#include "engine/render/Bitmap.h"

#include "engine/core/Errors.h"
#include "engine/render/PngPixels.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace Engine {
namespace {

constexpr int Channels = 4;

} // namespace

PngPixels::PngPixels(const std::filesystem::path& file) {
    // The file has its top row first. This setting holds for the calling thread alone, so each
    // read makes it anew.
    stbi_set_flip_vertically_on_load_thread(1);
    _bytes.reset(stbi_load(file.c_str(), &_width, &_height, nullptr, Channels));
    if (!_bytes) {
        throw Error("Cannot read the picture {}: {}", file.string(), stbi_failure_reason());
    }
}

std::span<const std::uint8_t> PngPixels::Bytes() const {
    // Widened before multiplying, so that a large picture does not overflow an int.
    return {_bytes.get(), std::size_t(_width) * _height * Channels};
}

void PngPixels::Free::operator()(std::uint8_t* bytes) const {
    // The memory came from stb, so it goes back the same way.
    stbi_image_free(bytes);
}

Bitmap Bitmap::ReadPng(const std::filesystem::path& file) {
    const PngPixels pixels(file);
    const std::span<const std::uint8_t> bytes = pixels.Bytes();
    return {pixels.Width(), pixels.Height(), {bytes.begin(), bytes.end()}};
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    // Turns the rows back to the top-first order of the file.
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
