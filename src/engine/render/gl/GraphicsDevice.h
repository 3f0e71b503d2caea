#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/ShaderCache.h"
#include "engine/render/gl/TextureCache.h"

// What GL's fences point to, as its header declares it.
struct __GLsync; // NOLINT(bugprone-reserved-identifier)

namespace Engine {

struct FrameSetup {
    Vec2i Size{0};
    /// 0 for no multisampling.
    int Samples = 0;
    /// Draws off screen, for `Read`, and leaves the window alone.
    bool Offscreen = false;
    /// Real seconds since the start.
    double Time = 0;
};

/// Draws lists with OpenGL ES 3.0. A context must be current for as long as it lives.
class GraphicsDevice {
public:
    GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;
    ~GraphicsDevice();

    void BeginFrame(const FrameSetup& setup);
    void Clear(Color color);
    void Draw(const DrawList& list);
    /// Replaces the image so far with what a material's shader makes of it.
    void Filter(const Material& material);
    void EndFrame();
    /// The frame just drawn.
    Bitmap Read();

    /// Frees every texture that the last frame did not use.
    void FreeIdleTextures() { _textures.Trim(_frame.Time, 0); }
    std::size_t ResidentTextures() const { return _textures.Count(); }

private:
    void Upload(const DrawList& list);
    bool Prepare(const DrawCommand& command);
    void SetProperties(const ShaderProgram& program, const DrawCommand& command);
    unsigned Framebuffer() const { return _target ? _target->Framebuffer() : 0; }
    void Resolve();

    ShaderCache _shaders;
    TextureCache _textures;
    FrameSetup _frame;
    /// Absent while frames go straight to the window.
    std::unique_ptr<RenderTarget> _target;
    std::unique_ptr<RenderTarget> _resolved;
    DrawList _wholeScreen;
    unsigned _layout = 0;
    unsigned _vertices = 0;
    unsigned _channels = 0;
    unsigned _indices = 0;
    /// Passed when the driver has finished the last frame.
    __GLsync* _lastFrame = nullptr;
};

} // namespace Engine
