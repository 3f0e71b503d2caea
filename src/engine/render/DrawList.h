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
    Vec2 Position;
    Vec2 Uv;
    /// Premultiplied; an alpha of zero adds light.
    std::array<std::uint8_t, 4> Color;
    /// The texel is multiplied by x and raised by y, which turns a distance into coverage; z is the texture's slot.
    Vec3 Sampling;
    /// Coverage by each edge of the clip rectangle; the smallest counts.
    Vec4 Clip;
};

/// A fragment passes where the stencil equals the reference in the bits of the read mask.
struct StencilState {
    enum class Operation : std::uint8_t { None, Replace, Increment, Decrement };

    /// Anything but None draws into the stencil alone, where the picture is at least half opaque.
    Operation Write = Operation::None;
    std::uint8_t Reference = 0;
    std::uint8_t ReadMask = 0;
    std::uint8_t WriteMask = 0;

    bool operator==(const StencilState&) const = default;
};

/// What a fragment has to compute. A software rasteriser pays for each feature on every pixel of the draw call.
struct ShadingFeatures {
    int TextureCount = 0;
    /// Distance fields, or plain white among textures.
    bool Remaps = false;
    bool Clips = false;
    /// Something is drawn at less than half its size, and needs the smaller copies of its texture.
    bool Minifies = false;

    bool operator==(const ShadingFeatures&) const = default;
};

/// One draw call. Its pointers hold for the frame in which it was made.
struct DrawCommand {
    static constexpr int MaxTextures = 4;

    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
    std::array<const Texture*, MaxTextures> Textures{};
    ShadingFeatures Features;
    StencilState Stencil;
    /// Set only where the material has a shader.
    const Engine::Material* Material = nullptr;
    const MaterialProperties* Overrides = nullptr;
};

/// All that one camera draws.
struct DrawList {
    std::vector<DeviceVertex> Vertices;
    /// Empty unless a mesh brought extra coordinates; then one entry a vertex.
    std::vector<std::array<Vec4, Mesh::MaxChannels>> Channels;
    std::vector<std::uint32_t> Indices;
    std::vector<DrawCommand> Commands;
};

} // namespace Engine
