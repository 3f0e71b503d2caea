#pragma once

#include "engine/render/DrawList.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct ShaderUniform {
    std::string Name;
    unsigned Type = 0;
    int Location = -1;
};

/// A linked program, and where its uniforms are. GL ignores the location -1 of one that it lacks.
struct ShaderProgram {
    unsigned Name = 0;
    int ScreenSize = -1;
    int MainTextureSize = -1;
    int Time = -1;
    /// Those that a material fills.
    std::vector<ShaderUniform> Properties;
};

/// Compiles, on first use, the smallest program that can draw a command.
class ShaderCache {
public:
    ShaderCache() = default;
    ShaderCache(const ShaderCache&) = delete;
    ShaderCache& operator=(const ShaderCache&) = delete;
    ~ShaderCache();

    /// A shader that does not compile is logged once, and has a program named 0.
    const ShaderProgram& For(const DrawCommand& command);

private:
    struct Entry {
        ShadingFeatures features;
        bool writesStencil = false;
        std::shared_ptr<Shader> shader;
        std::vector<std::string> keywords;
        ShaderProgram program;
    };

    static ShaderProgram Build(const Entry& entry);

    std::vector<Entry> _entries;
};

} // namespace Engine
