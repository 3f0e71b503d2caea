#pragma once

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

/// A vertex as the device takes it.
struct DeviceVertex {
    /// In pixels from the bottom left.
    Vec2 position;
    Vec2 uv;
    /// Premultiplied; an alpha of zero adds light.
    std::array<std::uint8_t, 4> color;
    /// The texel is multiplied by x and raised by y, which turns a distance into coverage; z is the texture's slot.
    Vec3 sampling;
    /// Coverage by each edge of the clip rectangle; the smallest counts.
    Vec4 clip;
};

/// A fragment passes where the stencil equals the reference in the bits of the read mask.
struct StencilState {
    enum class Write : std::uint8_t { None, Replace, Increment, Decrement };

    /// Anything but None draws into the stencil alone, where the picture is at least half opaque.
    Write write = Write::None;
    std::uint8_t reference = 0;
    std::uint8_t readMask = 0;
    std::uint8_t writeMask = 0;

    bool operator==(const StencilState&) const = default;
};

/// What a fragment has to compute. A software rasteriser pays for each feature on every pixel of the draw call.
struct ShadingFeatures {
    int textureCount = 0;
    /// Distance fields, or plain white among textures.
    bool remaps = false;
    bool clips = false;
    /// Something is drawn at less than half its size, and needs the smaller copies of its texture.
    bool minifies = false;

    bool operator==(const ShadingFeatures&) const = default;
};

/// One draw call. Its pointers hold for the frame in which it was made.
struct DrawCommand {
    static constexpr int MaxTextures = 4;

    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::array<const Texture*, MaxTextures> textures{};
    ShadingFeatures features;
    StencilState stencil;
    /// Set only where the material has a shader.
    const Material* material = nullptr;
    const MaterialProperties* overrides = nullptr;
};

/// All that one camera draws.
struct DrawList {
    std::vector<DeviceVertex> vertices;
    /// Empty unless a mesh brought extra coordinates; then one entry a vertex.
    std::vector<std::array<Vec4, Mesh::MaxChannels>> channels;
    std::vector<std::uint32_t> indices;
    std::vector<DrawCommand> commands;
};

} // namespace Engine
