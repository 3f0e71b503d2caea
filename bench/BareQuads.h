#pragma once

#include "engine/render/Sprite.h"

namespace Bench {

/// The least that OpenGL needs in order to draw textured quads: the yardstick for the engine's own frame.
class BareQuads {
public:
    /// Uses the current context, and leaves its objects to go with it.
    explicit BareQuads(Engine::Vec2i size);

    void Begin();
    /// `area` is in pixels. Quads that follow each other on one texture are drawn in one call.
    void Add(const Engine::Sprite& sprite, Engine::Rect area);
    void End();
    std::vector<std::uint8_t> ReadPixels() const;

private:
    unsigned NameOf(const Engine::Texture& texture);
    void Flush();

    Engine::Vec2i _size;
    unsigned _framebuffer = 0;
    unsigned _program = 0;
    unsigned _layout = 0;
    unsigned _buffer = 0;
    std::map<const Engine::Texture*, unsigned> _textures;
    const Engine::Texture* _texture = nullptr;
    /// Position and texture coordinates.
    std::vector<Engine::Vec4> _vertices;
};

} // namespace Bench
