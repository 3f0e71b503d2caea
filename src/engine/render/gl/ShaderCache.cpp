/*
 * Finds or builds the GL program for a draw command. A program is keyed by shader, keywords,
 * shading features and whether the command writes the stencil, and the entries are searched in
 * turn. On a miss the key is stored first, and the build reads it back to write a header of
 * defines in front of the shared vertex source, the fragment prelude and either the material's
 * source or the standard one. Programs live as long as the cache, whose destructor needs the GL
 * context.
 */
#include "engine/render/gl/ShaderCache.h"

#include "engine/core/Log.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

// Maps positions in pixels to clip space: with a `_ScreenSize` of 1920, x = 0 gives -1, 960 gives
// 0 and 1920 gives 1. The locations have to agree with the vertex attributes that the caller sets
// up.
constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec3 inSampling;
layout(location = 4) in vec4 inClip;
layout(location = 5) in vec4 inChannel0;
layout(location = 6) in vec4 inChannel1;
layout(location = 7) in vec4 inChannel2;
layout(location = 8) in vec4 inChannel3;
uniform vec2 _ScreenSize;
out vec2 uv;
out vec4 color, clip, channel0, channel1, channel2, channel3;
flat out vec3 sampling;

void main() {
    gl_Position = vec4(inPosition / _ScreenSize * 2.0 - 1.0, 0.0, 1.0);
    uv = inUv;
    color = inColor;
    sampling = inSampling;
    clip = inClip;
    channel0 = inChannel0;
    channel1 = inChannel1;
    channel2 = inChannel2;
    channel3 = inChannel3;
}
)";

constexpr std::string_view FragmentPrelude = R"(
precision highp float;
in vec2 uv;
in vec4 color, clip, channel0, channel1, channel2, channel3;
flat in vec3 sampling;
uniform sampler2D _MainTex;
uniform vec2 _MainTexSize, _ScreenSize;
uniform float _Time;
out vec4 fragment;
vec4 Shade();

void main() {
    fragment = Shade();
#if CLIPS
    vec2 inside = clamp(min(clip.xy, clip.zw), 0.0, 1.0);
    fragment *= inside.x * inside.y;
#endif
#if WRITES_STENCIL
    if (fragment.a < 0.5) discard;
#endif
}
#line 1
)";

// The bias keeps the sharper copy of a texture until it is drawn at less than half its size.
constexpr std::string_view StandardShade = R"(
uniform sampler2D _Slot1, _Slot2, _Slot3;
#if MINIFIES
#define READ(slot) texture(slot, uv, -0.65)
#else
#define READ(slot) texture(slot, uv)
#endif

vec4 Shade() {
    vec4 texel = vec4(1.0);
#if TEXTURES > 0
    texel = READ(_MainTex);
#endif
#if TEXTURES > 1
    texel = mix(texel, READ(_Slot1), bvec4(sampling.z == 1.0));
#endif
#if TEXTURES > 2
    texel = mix(texel, READ(_Slot2), bvec4(sampling.z == 2.0));
#endif
#if TEXTURES > 3
    texel = mix(texel, READ(_Slot3), bvec4(sampling.z == 3.0));
#endif
#if REMAPS
    texel = clamp(texel * sampling.x + sampling.y, 0.0, 1.0);
#endif
    return texel * color;
}
)";

/// Gives the compiler's complaints.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    std::array<char, 1024> complaints{};
    glGetShaderInfoLog(shader, complaints.size(), nullptr, complaints.data());
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it while it is attached, and frees it along with the
    // program.
    glDeleteShader(shader);
    return complaints.data();
}

std::vector<ShaderUniform> PropertiesOf(GLuint program) {
    constexpr std::array<std::string_view, 4> Provided{"_MainTex", "_MainTexSize", "_ScreenSize", "_Time"};
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    std::vector<ShaderUniform> uniforms;
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, name.size(), nullptr, &size, &type, name.data());
        // The uniforms in `Provided` are not a material's to fill, so they stay out of the list.
        // Samplers such as `_Slot1` do get in if the program uses them.
        if (std::ranges::find(Provided, name.data()) == Provided.end()) {
            uniforms.push_back({name.data(), type, glGetUniformLocation(program, name.data())});
        }
    }
    return uniforms;
}

} // namespace

ShaderCache::~ShaderCache() {
    for (const Entry& entry : _entries) {
        glDeleteProgram(entry.program.Name);
    }
}

// The reference lasts only until the next call that adds an entry, as the vector may then move its
// elements. Keywords are compared in order, so the same ones in another order build a second
// program.
const ShaderProgram& ShaderCache::For(const DrawCommand& command) {
    const Material* material = command.Material;
    const bool writesStencil = command.Stencil.Write != StencilState::Operation::None;
    for (const Entry& entry : _entries) {
        const bool sameShader =
            material ? entry.shader == material->GetShader() && entry.keywords == material->Keywords() : !entry.shader;
        if (sameShader && entry.features == command.Features && entry.writesStencil == writesStencil) {
            return entry.program;
        }
    }
    Entry& entry = _entries.emplace_back();
    entry.features = command.Features;
    entry.writesStencil = writesStencil;
    if (material) {
        entry.shader = material->GetShader();
        entry.keywords = material->Keywords();
    }
    // A failed build is kept too, as a program named 0, so later commands with the same key
    // neither compile nor log again.
    entry.program = Build(entry);
    return entry.program;
}

ShaderProgram ShaderCache::Build(const Entry& entry) {
    // `#version` has to come before everything else in the source, so the header leads. `{:d}`
    // writes the flags as 0 or 1, which `#if` can test; a plain `{}` would write `true` or
    // `false`.
    std::string header = fmt::format("#version 300 es\n#define TEXTURES {}\n#define REMAPS {:d}\n#define CLIPS {:d}\n"
                                     "#define MINIFIES {:d}\n#define WRITES_STENCIL {:d}\n",
                                     entry.features.TextureCount, entry.features.Remaps, entry.features.Clips,
                                     entry.features.Minifies, entry.writesStencil);
    for (const std::string& keyword : entry.keywords) {
        header += fmt::format("#define {}\n", keyword);
    }
    const std::string_view shade = entry.shader ? entry.shader->Source() : StandardShade;

    const GLuint name = glCreateProgram();
    std::string complaints = Attach(name, GL_VERTEX_SHADER, fmt::format("{}{}", header, VertexSource));
    complaints += Attach(name, GL_FRAGMENT_SHADER, fmt::format("{}{}{}", header, FragmentPrelude, shade));
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    // A shader that failed to compile also fails the link, so this one check covers both stages.
    if (linked == GL_FALSE) {
        Log::Error("The shader {} does not compile: {}", entry.shader ? entry.shader->Address() : "of sprites",
                   complaints);
        glDeleteProgram(name);
        return {};
    }

    // `glUniform1i` writes to the program in use, so this must come first; the program stays in
    // use afterwards. `_Slot1` reads texture unit 1, `_Slot2` unit 2 and so on, while `_MainTex`
    // keeps unit 0, GL's initial value for a sampler.
    glUseProgram(name);
    for (int slot = 1; slot < DrawCommand::MaxTextures; ++slot) {
        glUniform1i(glGetUniformLocation(name, fmt::format("_Slot{}", slot).c_str()), slot);
    }
    return {name, glGetUniformLocation(name, "_ScreenSize"), glGetUniformLocation(name, "_MainTexSize"),
            glGetUniformLocation(name, "_Time"), PropertiesOf(name)};
}

} // namespace Engine
