#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace Engine {

/// The RGBA texels of a PNG file as the decoder leaves them, bottom row first. An atlas page goes to the graphics
/// device from here: a `Bitmap` would copy it, and that copy is what set the peak of memory at each upload.
class PngPixels {
public:
    explicit PngPixels(const std::filesystem::path& file);

    int Width() const { return _width; }
    int Height() const { return _height; }
    std::span<const std::uint8_t> Bytes() const;

private:
    struct Free {
        void operator()(std::uint8_t* bytes) const;
    };

    int _width = 0;
    int _height = 0;
    std::unique_ptr<std::uint8_t, Free> _bytes;
};

} // namespace Engine
