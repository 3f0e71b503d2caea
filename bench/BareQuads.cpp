/*
 * Draws textured quads into an offscreen image of its own, with plain OpenGL calls. Between
 * `Begin` and `End`, `Add` gathers six vertices a quad, and `Flush` sends them as one draw call,
 * either when the texture changes or at the end. `Flush` asks `NameOf` for the GL texture, which
 * is uploaded on first use and kept from then on. `ReadPixels` gives the last quads only after
 * `End`.
 */
#include "bench/BareQuads.h"

#include "engine/render/CompressedPicture.h"
#include "engine/render/gl/TextureCache.h"

#include <GLES3/gl3.h>

namespace Bench {

using namespace Engine;

namespace {

constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec4 corner;
out vec2 uv;
void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); uv = corner.zw; })";

constexpr const char* FragmentSource = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 fragment;
void main() { fragment = texture(picture, uv); })";

GLuint LinkProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair(GL_VERTEX_SHADER, VertexSource), {GL_FRAGMENT_SHADER, FragmentSource}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    return program;
}

} // namespace

BareQuads::BareQuads(Vec2i size) : _size(size), _program(LinkProgram()) {
    GLuint image = 0;
    glGenRenderbuffers(1, &image);
    glBindRenderbuffer(GL_RENDERBUFFER, image);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, image);

    glGenVertexArrays(1, &_layout);
    glBindVertexArray(_layout);
    glGenBuffers(1, &_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glEnableVertexAttribArray(0);
    // The layout remembers the buffer bound at this call, so the buffer has to be bound first. A
    // stride of 0 means that the vertices are packed, four floats each.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
}

void BareQuads::Begin() {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size.x, _size.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_program);
    glBindVertexArray(_layout);
    // The array buffer binding is not part of the vertex array, and `Flush` uploads to whatever is
    // bound here.
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    // The sampler uniform is not set, so it keeps its initial value 0 and reads this unit.
    glActiveTexture(GL_TEXTURE0);
}

void BareQuads::Add(const Sprite& sprite, Rect area) {
    if (sprite.GetTexture().get() != _texture) {
        // The waiting vertices belong to the old texture, so they are drawn before `_texture`
        // changes.
        Flush();
        _texture = sprite.GetTexture().get();
    }
    static const std::array<Vec2, 6> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}}};
    for (const Vec2& corner : corners) {
        // From pixels to the range -1 to 1: in an image 200 wide, x = 150 becomes 150 / 200 * 2 -
        // 1 = 0.5.
        _vertices.emplace_back((area.Min() + area.Size() * corner) / Vec2(_size) * 2.f - 1.f,
                               sprite.Uv().Min() + sprite.Uv().Size() * corner);
    }
}

void BareQuads::End() {
    Flush();
}

std::vector<std::uint8_t> BareQuads::ReadPixels() const {
    std::vector<std::uint8_t> bytes(4UL * _size.x * _size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    return bytes;
}

unsigned BareQuads::NameOf(const Texture& texture) {
    GLuint& name = _textures[&texture];
    // A texture not seen before gets 0 from the map, a name that `glGenTextures` never gives.
    if (name == 0) {
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        // Only level 0 is uploaded; the default filter wants mipmaps, and without them the texture
        // would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // The texels that the engine samples, in the form that it uploads them in.
        if (!texture.CompressedFile().empty() && KeepsCompressedPictures()) {
            const CompressedPicture picture = CompressedPicture::Read(texture.CompressedFile());
            const CompressedPicture::Level& whole = picture.Levels().front();
            glCompressedTexImage2D(GL_TEXTURE_2D, 0, CompressedPictureFormat, whole.Width, whole.Height, 0,
                                   GLsizei(whole.Blocks.size()), whole.Blocks.data());
        } else {
            const Bitmap bitmap = Bitmap::ReadPng(texture.File());
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.Width, bitmap.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         bitmap.Bytes.data());
        }
    }
    return name;
}

void BareQuads::Flush() {
    if (!_vertices.empty()) {
        glBindTexture(GL_TEXTURE_2D, NameOf(*_texture));
        glBufferData(GL_ARRAY_BUFFER, _vertices.size() * sizeof(Vec4), _vertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, _vertices.size());
        // Clearing keeps the capacity for the next batch.
        _vertices.clear();
    }
}

} // namespace Bench
