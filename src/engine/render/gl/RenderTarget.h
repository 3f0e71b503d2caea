#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// An image off screen to draw into.
class RenderTarget {
public:
    /// With a stencil, and as many of the samples as the device has.
    static std::unique_ptr<RenderTarget> Drawable(Vec2i size, int samples);
    /// One that can be read as a texture.
    static std::unique_ptr<RenderTarget> Readable(Vec2i size);

    RenderTarget(Vec2i size, int samples);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    bool Matches(Vec2i size, int samples) const { return size == _size && samples == _samples; }
    unsigned Framebuffer() const { return _framebuffer; }
    unsigned TextureName() const { return _texture; }

private:
    Vec2i _size;
    int _samples;
    unsigned _framebuffer = 0;
    unsigned _texture = 0;
    std::array<unsigned, 2> _buffers{};
};

} // namespace Engine
