/*
 * Builds framebuffers of two kinds on one constructor, which creates the framebuffer and leaves it
 * bound. The factory methods then attach storage to whatever is bound to GL_FRAMEBUFFER, so
 * nothing may bind another in between. One kind holds multisampled renderbuffers, the other a
 * texture. The new target is still bound when a factory returns.
 */
#include "engine/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

GLuint AttachBuffer(GLenum attachment, GLenum format, Vec2i size, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

} // namespace

std::unique_ptr<RenderTarget> RenderTarget::Drawable(Vec2i size, int samples) {
    auto target = std::make_unique<RenderTarget>(size, samples);
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // The device's limit caps the storage only: asked for 8 where the limit is 4, the buffers get
    // 4 but `_samples` stays 8, so `Matches` still accepts the next request for 8.
    target->_buffers = {AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, std::min(samples, most)),
                        AttachBuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, std::min(samples, most))};
    return target;
}

std::unique_ptr<RenderTarget> RenderTarget::Readable(Vec2i size) {
    auto target = std::make_unique<RenderTarget>(size, 0);
    glGenTextures(1, &target->_texture);
    glBindTexture(GL_TEXTURE_2D, target->_texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->_texture, 0);
    return target;
}

RenderTarget::RenderTarget(Vec2i size, int samples) : _size(size), _samples(samples) {
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

RenderTarget::~RenderTarget() {
    // Either kind leaves some names at 0, which GL's delete calls ignore.
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_texture);
    glDeleteRenderbuffers(_buffers.size(), _buffers.data());
}

} // namespace Engine
