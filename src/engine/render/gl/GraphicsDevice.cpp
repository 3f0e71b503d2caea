#include "engine/render/gl/GraphicsDevice.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

/// Long enough that the map's art survives a level, since decoding a page again costs a few frames.
constexpr double IdleTextureSeconds = 300;
constexpr GLuint FirstChannelAttribute = 5;

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): how GL takes offsets
}

void VertexAttribute(GLuint index, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(DeviceVertex), Offset(offset));
}

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& items) {
    glBindBuffer(target, buffer);
    glBufferData(target, items.size() * sizeof(T), items.data(), GL_STREAM_DRAW);
}

void SetStencil(StencilState stencil) {
    constexpr std::array<GLenum, 4> Operations{GL_KEEP, GL_REPLACE, GL_INCR, GL_DECR};
    const bool paints = stencil.write == StencilState::Write::None;
    glColorMask(paints, paints, paints, paints);
    if (stencil == StencilState{}) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, stencil.reference, stencil.readMask);
    glStencilOp(GL_KEEP, GL_KEEP, Operations[static_cast<int>(stencil.write)]);
    glStencilMask(stencil.writeMask);
}

void Blit(GLuint from, GLuint to, Vec2i size) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace

GraphicsDevice::GraphicsDevice() {
    glGenVertexArrays(1, &_layout);
    glBindVertexArray(_layout);
    for (unsigned* buffer : {&_vertices, &_channels, &_indices}) {
        glGenBuffers(1, buffer);
    }
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    VertexAttribute(0, 2, GL_FLOAT, offsetof(DeviceVertex, position));
    VertexAttribute(1, 2, GL_FLOAT, offsetof(DeviceVertex, uv));
    VertexAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DeviceVertex, color));
    VertexAttribute(3, 3, GL_FLOAT, offsetof(DeviceVertex, sampling));
    VertexAttribute(4, 4, GL_FLOAT, offsetof(DeviceVertex, clip));
    glBindBuffer(GL_ARRAY_BUFFER, _channels);
    for (GLuint i = 0; i < Mesh::MaxChannels; ++i) {
        glVertexAttribPointer(FirstChannelAttribute + i, 4, GL_FLOAT, GL_FALSE, Mesh::MaxChannels * sizeof(Vec4),
                              Offset(i * sizeof(Vec4)));
    }
}

GraphicsDevice::~GraphicsDevice() {
    for (const unsigned buffer : {_vertices, _channels, _indices}) {
        glDeleteBuffers(1, &buffer);
    }
    glDeleteVertexArrays(1, &_layout);
}

void GraphicsDevice::BeginFrame(const FrameSetup& setup) {
    _frame = setup;
    _textures.Trim(setup.time, IdleTextureSeconds);
    if (setup.samples == 0 && !setup.offscreen) {
        _target.reset();
    } else if (!_target || !_target->Matches(setup.size, setup.samples)) {
        _target = RenderTarget::Drawable(setup.size, setup.samples);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glBindVertexArray(_layout);
    glViewport(0, 0, setup.size.x, setup.size.y);
    glEnable(GL_BLEND);
}

void GraphicsDevice::Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GraphicsDevice::Draw(const DrawList& list) {
    if (list.commands.empty()) {
        return;
    }
    if (std::ranges::any_of(list.commands, [](const DrawCommand& it) { return it.stencil != StencilState{}; })) {
        glStencilMask(0xff);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    Upload(list);
    for (const DrawCommand& command : list.commands) {
        if (Prepare(command)) {
            glDrawElements(GL_TRIANGLES, command.indexCount, GL_UNSIGNED_INT,
                           Offset(command.firstIndex * sizeof(std::uint32_t)));
        }
    }
    SetStencil({});
}

void GraphicsDevice::Filter(const Material& material) {
    DrawCommand command;
    command.material = &material;
    if (!material.GetShader() || !Prepare(command)) {
        return;
    }
    glActiveTexture(GL_TEXTURE0);
    Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glBindTexture(GL_TEXTURE_2D, _resolved->TextureName());
    glUniform2f(_shaders.For(command).mainTextureSize, _frame.size.x, _frame.size.y);

    // One triangle twice the screen's size covers it without a seam.
    _wholeScreen.vertices.clear();
    for (const Vec2& corner : {Vec2(0, 0), Vec2(2, 0), Vec2(0, 2)}) {
        _wholeScreen.vertices.push_back({corner * Vec2(_frame.size), corner, {255, 255, 255, 255}, {}, {}});
    }
    Upload(_wholeScreen);
    glBlendFunc(GL_ONE, GL_ZERO);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GraphicsDevice::EndFrame() {
    if (_target && !_frame.offscreen) {
        Resolve();
        Blit(_resolved->Framebuffer(), 0, _frame.size);
    }
}

Bitmap GraphicsDevice::Read() {
    Resolve();
    Bitmap bitmap{_frame.size.x, _frame.size.y, std::vector<std::uint8_t>(4UL * _frame.size.x * _frame.size.y)};
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved->Framebuffer());
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    return bitmap;
}

void GraphicsDevice::Upload(const DrawList& list) {
    Fill(GL_ARRAY_BUFFER, _vertices, list.vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, list.indices);
    if (!list.channels.empty()) {
        Fill(GL_ARRAY_BUFFER, _channels, list.channels);
    }
    for (GLuint i = 0; i < Mesh::MaxChannels; ++i) {
        (list.channels.empty() ? glDisableVertexAttribArray : glEnableVertexAttribArray)(FirstChannelAttribute + i);
    }
}

bool GraphicsDevice::Prepare(const DrawCommand& command) {
    const ShaderProgram& program = _shaders.For(command);
    if (program.name == 0) {
        return false;
    }
    glUseProgram(program.name);
    glUniform2f(program.screenSize, _frame.size.x, _frame.size.y);
    SetStencil(command.stencil);
    for (int slot = 0; slot < command.features.textureCount; ++slot) {
        _textures.Bind(slot, *command.textures[slot], command.features.minifies);
    }
    const bool addsLight = command.material && command.material->Blend() == BlendMode::Additive;
    glBlendFunc(GL_ONE, addsLight ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    if (command.material) {
        if (const Texture* texture = command.textures[0]) {
            glUniform2f(program.mainTextureSize, texture->Width(), texture->Height());
        }
        glUniform1f(program.time, static_cast<float>(_frame.time));
        SetProperties(program, command);
    }
    return true;
}

void GraphicsDevice::SetProperties(const ShaderProgram& program, const DrawCommand& command) {
    int nextUnit = 1;
    for (const ShaderUniform& uniform : program.properties) {
        const MaterialProperties& source =
            command.overrides && command.overrides->Find(uniform.name) ? *command.overrides : *command.material;
        const Vec4 vector = source.GetVector(uniform.name);
        switch (uniform.type) {
        case GL_FLOAT: glUniform1f(uniform.location, source.GetFloat(uniform.name)); break;
        case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, &vector.x); break;
        case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, &vector.x); break;
        case GL_FLOAT_VEC4: glUniform4fv(uniform.location, 1, &vector.x); break;
        case GL_FLOAT_MAT4:
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &source.GetMatrix(uniform.name)[0].x);
            break;
        case GL_SAMPLER_2D: {
            const auto texture = source.GetTexture(uniform.name);
            _textures.Bind(nextUnit, texture ? *texture : *Texture::White(), false);
            glUniform1i(uniform.location, nextUnit++);
            break;
        }
        default: break;
        }
    }
}

void GraphicsDevice::Resolve() {
    if (!_resolved || !_resolved->Matches(_frame.size, 0)) {
        _resolved = RenderTarget::Readable(_frame.size);
    }
    Blit(Framebuffer(), _resolved->Framebuffer(), _frame.size);
}

} // namespace Engine
