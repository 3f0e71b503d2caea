/*
 * Turns draw lists into GL calls, one frame at a time. `BeginFrame` picks the framebuffer,
 * `Clear`, `Draw` and `Filter` work on it, and `EndFrame` copies it to the window where needed and
 * leaves a fence for the next `BeginFrame` to wait on. `Draw` and `Filter` both go through
 * `Prepare`, which sets program, stencil, textures and blending for one command. GL state outlasts
 * each call, so the order of binds matters throughout.
 */
#include "engine/render/gl/GraphicsDevice.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

/// How long a texture that is still held, but not drawn, stays uploaded: decoding a page again costs a few frames.
/// One that nothing holds any more goes at the next frame, whatever this says.
constexpr double IdleTextureSeconds = 300;
// Attributes 0 to 4 belong to `DeviceVertex`, as the constructor lays them out.
constexpr GLuint FirstChannelAttribute = 5;
/// Past this, a frame that the driver has not finished is no longer waited for.
constexpr GLuint64 LongestFrameWait = 1'000'000'000;

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): how GL takes offsets
}

// Captures the buffer bound to GL_ARRAY_BUFFER at the time, so that has to be bound first. Types
// other than float are normalized: a colour byte of 255 reaches the shader as 1.
void VertexAttribute(GLuint index, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(DeviceVertex), Offset(offset));
}

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& items) {
    glBindBuffer(target, buffer);
    glBufferData(target, items.size() * sizeof(T), items.data(), GL_STREAM_DRAW);
}

// A command that writes the stencil paints no colour. The operation applies only where the test
// passes. `Operations` is indexed by the enum's value, so the two must keep the same order.
void SetStencil(StencilState stencil) {
    constexpr std::array<GLenum, 4> Operations{GL_KEEP, GL_REPLACE, GL_INCR, GL_DECR};
    const bool paints = stencil.Write == StencilState::Operation::None;
    glColorMask(paints, paints, paints, paints);
    if (stencil == StencilState{}) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, stencil.Reference, stencil.ReadMask);
    glStencilOp(GL_KEEP, GL_KEEP, Operations[static_cast<int>(stencil.Write)]);
    glStencilMask(stencil.WriteMask);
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
    VertexAttribute(0, 2, GL_FLOAT, offsetof(DeviceVertex, Position));
    VertexAttribute(1, 2, GL_FLOAT, offsetof(DeviceVertex, Uv));
    VertexAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DeviceVertex, Color));
    VertexAttribute(3, 3, GL_FLOAT, offsetof(DeviceVertex, Sampling));
    VertexAttribute(4, 4, GL_FLOAT, offsetof(DeviceVertex, Clip));
    glBindBuffer(GL_ARRAY_BUFFER, _channels);
    // A vertex's channels lie side by side, `MaxChannels` vectors to a vertex. The arrays stay
    // disabled until `Upload` gets a list that has channels.
    for (GLuint i = 0; i < Mesh::MaxChannels; ++i) {
        glVertexAttribPointer(FirstChannelAttribute + i, 4, GL_FLOAT, GL_FALSE, Mesh::MaxChannels * sizeof(Vec4),
                              Offset(i * sizeof(Vec4)));
    }
}

GraphicsDevice::~GraphicsDevice() {
    glDeleteSync(_lastFrame);
    for (const unsigned buffer : {_vertices, _channels, _indices}) {
        glDeleteBuffers(1, &buffer);
    }
    glDeleteVertexArrays(1, &_layout);
}

void GraphicsDevice::BeginFrame(const FrameSetup& setup) {
    // One frame at a time, as a window's swap allows. A surface that is never swapped is otherwise never flushed, and
    // a software driver piles its frames up until it runs out of room; and a frame begun while the last is still
    // being drawn takes fresh working memory, which holds the textures that it drew, the pages of a scene just left
    // among them, until the driver happens to use that memory again.
    if (_lastFrame) {
        glClientWaitSync(_lastFrame, GL_SYNC_FLUSH_COMMANDS_BIT, LongestFrameWait);
        glDeleteSync(std::exchange(_lastFrame, nullptr));
    }
    _frame = setup;
    _textures.Trim(setup.Time, IdleTextureSeconds);
    if (setup.Samples == 0 && !setup.Offscreen) {
        _target.reset();
    } else if (!_target || !_target->Matches(setup.Size, setup.Samples)) {
        _target = RenderTarget::Drawable(setup.Size, setup.Samples);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    // The index buffer's binding is part of the vertex array, so this comes before any `Upload`.
    glBindVertexArray(_layout);
    glViewport(0, 0, setup.Size.x, setup.Size.y);
    glEnable(GL_BLEND);
}

void GraphicsDevice::Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GraphicsDevice::Draw(const DrawList& list) {
    if (list.Commands.empty()) {
        return;
    }
    if (std::ranges::any_of(list.Commands, [](const DrawCommand& it) { return it.Stencil != StencilState{}; })) {
        // `SetStencil` may have left a narrower write mask, which would limit the clear too.
        // Clearing here keeps the marks of an earlier list out of this one.
        glStencilMask(0xff);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    Upload(list);
    for (const DrawCommand& command : list.Commands) {
        if (Prepare(command)) {
            glDrawElements(GL_TRIANGLES, command.IndexCount, GL_UNSIGNED_INT,
                           Offset(command.FirstIndex * sizeof(std::uint32_t)));
        }
    }
    // Turns colour writes back on, which a last command that writes the stencil leaves off;
    // `glClear` obeys that mask as well.
    SetStencil({});
}

void GraphicsDevice::Filter(const Material& material) {
    DrawCommand command;
    command.Material = &material;
    if (!material.GetShader() || !Prepare(command)) {
        return;
    }
    glActiveTexture(GL_TEXTURE0);
    Resolve();
    // `Resolve` leaves `_resolved` bound for drawing. Without this the shader would sample the
    // very image it draws into.
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glBindTexture(GL_TEXTURE_2D, _resolved->TextureName());
    glUniform2f(_shaders.For(command).MainTextureSize, _frame.Size.x, _frame.Size.y);

    // One triangle twice the screen's size covers it without a seam.
    _wholeScreen.Vertices.clear();
    // At 800 x 600 the corners are (0, 0), (1600, 0) and (0, 1200), so the long edge just passes
    // through the screen's far corner, where the texture coordinates are (1, 1).
    for (const Vec2& corner : {Vec2(0, 0), Vec2(2, 0), Vec2(0, 2)}) {
        _wholeScreen.Vertices.push_back({corner * Vec2(_frame.Size), corner, {255, 255, 255, 255}, {}, {}});
    }
    Upload(_wholeScreen);
    // Replaces instead of blending, and has to follow `Prepare`, which sets a blend function of
    // its own.
    glBlendFunc(GL_ONE, GL_ZERO);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GraphicsDevice::EndFrame() {
    if (_target && !_frame.Offscreen) {
        Resolve();
        Blit(_resolved->Framebuffer(), 0, _frame.Size);
    }
    // Handed over now, so that the driver draws it while the next frame is prepared.
    _lastFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

Bitmap GraphicsDevice::Read() {
    Resolve();
    // At four bytes a pixel each row is a multiple of four, so GL's default packing adds no
    // padding. Rows come bottom first.
    Bitmap bitmap{_frame.Size.x, _frame.Size.y, std::vector<std::uint8_t>(4UL * _frame.Size.x * _frame.Size.y)};
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved->Framebuffer());
    glReadPixels(0, 0, bitmap.Width, bitmap.Height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Bytes.data());
    return bitmap;
}

void GraphicsDevice::Upload(const DrawList& list) {
    Fill(GL_ARRAY_BUFFER, _vertices, list.Vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, list.Indices);
    if (!list.Channels.empty()) {
        Fill(GL_ARRAY_BUFFER, _channels, list.Channels);
    }
    // Without channels the arrays must be off, or the draw would read what an earlier list left in
    // the buffer.
    for (GLuint i = 0; i < Mesh::MaxChannels; ++i) {
        (list.Channels.empty() ? glDisableVertexAttribArray : glEnableVertexAttribArray)(FirstChannelAttribute + i);
    }
}

bool GraphicsDevice::Prepare(const DrawCommand& command) {
    const ShaderProgram& program = _shaders.For(command);
    if (program.Name == 0) {
        return false;
    }
    glUseProgram(program.Name);
    glUniform2f(program.ScreenSize, _frame.Size.x, _frame.Size.y);
    SetStencil(command.Stencil);
    for (int slot = 0; slot < command.Features.TextureCount; ++slot) {
        _textures.Bind(slot, *command.Textures[slot], command.Features.Minifies);
    }
    const bool addsLight = command.Material && command.Material->Blend() == BlendMode::Additive;
    // Colours are premultiplied, so the source counts in full. A half-transparent 0.5 over 0.4
    // gives 0.5 + 0.4 * 0.5 = 0.7, or 0.9 when additive.
    glBlendFunc(GL_ONE, addsLight ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    if (command.Material) {
        if (const Texture* texture = command.Textures[0]) {
            glUniform2f(program.MainTextureSize, texture->Width(), texture->Height());
        }
        glUniform1f(program.Time, static_cast<float>(_frame.Time));
        SetProperties(program, command);
    }
    return true;
}

void GraphicsDevice::SetProperties(const ShaderProgram& program, const DrawCommand& command) {
    // Unit 0 holds the main image; samplers among the properties take 1, 2 and so on.
    int nextUnit = 1;
    for (const ShaderUniform& uniform : program.Properties) {
        // Chosen for each uniform by itself, so overrides need to name only what differs from the
        // material.
        const MaterialProperties& source =
            command.Overrides && command.Overrides->Find(uniform.Name) ? *command.Overrides : *command.Material;
        const Vec4 vector = source.GetVector(uniform.Name);
        switch (uniform.Type) {
        case GL_FLOAT: glUniform1f(uniform.Location, source.GetFloat(uniform.Name)); break;
        case GL_FLOAT_VEC2: glUniform2fv(uniform.Location, 1, &vector.x); break;
        case GL_FLOAT_VEC3: glUniform3fv(uniform.Location, 1, &vector.x); break;
        case GL_FLOAT_VEC4: glUniform4fv(uniform.Location, 1, &vector.x); break;
        case GL_FLOAT_MAT4:
            glUniformMatrix4fv(uniform.Location, 1, GL_FALSE, &source.GetMatrix(uniform.Name)[0].x);
            break;
        case GL_SAMPLER_2D: {
            const auto texture = source.GetTexture(uniform.Name);
            _textures.Bind(nextUnit, texture ? *texture : *Texture::White(), false);
            glUniform1i(uniform.Location, nextUnit++);
            break;
        }
        default: break;
        }
    }
}

// Copies the frame, multisampled or not, into a plain target that `Filter` can sample and `Read`
// can read. It leaves that target bound for drawing, so a caller that draws on must bind its own
// again.
void GraphicsDevice::Resolve() {
    if (!_resolved || !_resolved->Matches(_frame.Size, 0)) {
        _resolved = RenderTarget::Readable(_frame.Size);
    }
    Blit(Framebuffer(), _resolved->Framebuffer(), _frame.Size);
}

} // namespace Engine
