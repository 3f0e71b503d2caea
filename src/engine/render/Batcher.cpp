#include "engine/render/Batcher.h"

#include "engine/core/Errors.h"

namespace Engine {
namespace {

/// The stencil's top bit marks the sprite masks; the rest counts nested masks.
constexpr std::uint8_t SpriteMaskBit = 0x80;
constexpr std::uint8_t MaskDepthBits = 0x7f;

/// A new draw call is worth it once sharing one would waste this many screens of texture reads.
constexpr float TolerableWaste = 0.3f;

float CostOf(ShadingFeatures features) {
    return features.textureCount * (features.minifies ? 1.4f : 1) + (features.clips ? 0.3f : 0);
}

int SlotOf(const DrawCommand& command, const Texture* texture) {
    const auto used = std::span(command.textures).first(command.features.textureCount);
    return static_cast<int>(std::ranges::find(used, texture) - used.begin());
}

/// What a command would need in order to draw a single-texture piece as well.
ShadingFeatures Merged(const DrawCommand& command, const DrawCommand& piece) {
    const ShadingFeatures& a = command.features;
    const ShadingFeatures& b = piece.features;
    const bool addsTexture = b.textureCount > 0 && SlotOf(command, piece.textures[0]) == a.textureCount;
    const bool mixesWhite = (a.textureCount == 0) != (b.textureCount == 0);
    return {a.textureCount + addsTexture, a.remaps || b.remaps || mixesWhite, a.clips || b.clips,
            a.minifies || b.minifies};
}

const Texture* TextureOf(const DrawState& state) {
    const Texture* texture = state.texture;
    if (!texture && state.overrides) {
        texture = state.overrides->MainTexture().get();
    }
    if (!texture && state.material) {
        texture = state.material->MainTexture().get();
    }
    return texture ? texture : Texture::White().get();
}

DrawCommand CommandFor(const DrawState& state, StencilState stencil) {
    DrawCommand command;
    command.stencil = stencil;
    if (state.material && state.material->GetShader()) {
        command.material = state.material;
        command.overrides = state.overrides;
    }
    command.textures[0] = TextureOf(state);
    command.features.textureCount = command.material || command.textures[0] != Texture::White().get() ? 1 : 0;
    return command;
}

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
}

float Cross(Vec2 a, Vec2 b) {
    return std::abs(a.x * b.y - a.y * b.x);
}

/// Judged by one triangle: whether a pixel spans well over two texels each way.
bool IsMinified(const Texture& texture, const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c) {
    const float texels = Cross(b.uv - a.uv, c.uv - a.uv) * texture.Width() * texture.Height();
    return texels > 5 * Cross(b.position - a.position, c.position - a.position);
}

} // namespace

/// A mesh on its way into the list.
struct Batcher::Piece {
    DrawCommand command;
    std::span<DeviceVertex> vertices;
    /// The corners of what can be seen of it, in pixels.
    Vec2 min{0};
    Vec2 max{0};
    float pixelsPerUnit = 0;

    bool IsVisible() const { return min.x < max.x && min.y < max.y; }
    float Area() const { return (max.x - min.x) * (max.y - min.y); }
};

void Batcher::Begin(const Mat4& worldToPixels, Vec2 size) {
    _list.vertices.clear();
    _list.channels.clear();
    _list.indices.clear();
    _list.commands.clear();
    _worldToPixels = worldToPixels;
    _size = size;
    _maskDepth = 0;
}

const DrawList& Batcher::End() {
    if (!_list.channels.empty()) {
        _list.channels.resize(_list.vertices.size());
    }
    return _list;
}

void Batcher::Submit(const Mesh& mesh, const DrawState& state) {
    if (state.tint.a > 0) {
        Add(mesh, state, TestFor(state.maskInteraction));
    }
}

void Batcher::PushMask(const Mesh& mesh, const DrawState& state) {
    Add(mesh, state, {StencilState::Write::Increment, _maskDepth, MaskDepthBits, MaskDepthBits});
    ++_maskDepth;
}

void Batcher::PopMask(const Mesh& mesh, const DrawState& state) {
    Add(mesh, state, {StencilState::Write::Decrement, _maskDepth, MaskDepthBits, MaskDepthBits});
    --_maskDepth;
}

void Batcher::AddSpriteMask(const Mesh& mesh, const DrawState& state) {
    Add(mesh, state, {StencilState::Write::Replace, SpriteMaskBit, 0, SpriteMaskBit});
}

StencilState Batcher::TestFor(MaskInteraction interaction) const {
    StencilState stencil;
    stencil.reference = _maskDepth | (interaction == MaskInteraction::VisibleInsideMask ? SpriteMaskBit : 0);
    stencil.readMask =
        (_maskDepth > 0 ? MaskDepthBits : 0) | (interaction != MaskInteraction::None ? SpriteMaskBit : 0);
    return stencil;
}

void Batcher::Add(const Mesh& mesh, const DrawState& state, StencilState stencil) {
    if (mesh.Empty()) {
        return;
    }
    if (mesh.indices.size() % 3 != 0 || std::ranges::max(mesh.indices) >= mesh.vertices.size()) {
        throw Error("The indices of a mesh do not make triangles of its {} vertices", mesh.vertices.size());
    }
    const std::size_t first = _list.vertices.size();
    _list.vertices.resize(first + mesh.vertices.size());
    Piece piece{CommandFor(state, stencil), std::span(_list.vertices).subspan(first)};
    if (!Place(mesh, state, piece) || (state.clip && !Clip(*state.clip, piece)) || !Paint(mesh, state, piece)) {
        _list.vertices.resize(first);
        return;
    }
    Join(piece);
    for (const std::uint32_t index : mesh.indices) {
        _list.indices.push_back(static_cast<std::uint32_t>(first) + index);
    }
    _list.commands.back().indexCount += mesh.indices.size();
    if (piece.command.material) {
        AddChannels(mesh, first);
    }
}

bool Batcher::Place(const Mesh& mesh, const DrawState& state, Piece& piece) const {
    const auto column = [&](int i) { return Vec2(_worldToPixels * state.transform[i]); };
    const Vec2 x = column(0);
    const Vec2 y = column(1);
    const Vec2 z = column(2);
    const Vec2 origin = column(3);
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec3 local = mesh.vertices[i].position;
        const Vec2 position = origin + x * local.x + y * local.y + z * local.z;
        piece.vertices[i].position = position;
        piece.vertices[i].clip = Vec4(1);
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    piece.min = glm::max(min, Vec2(0));
    piece.max = glm::min(max, _size);
    piece.pixelsPerUnit = std::sqrt(Cross(x, y));
    return piece.IsVisible() && piece.pixelsPerUnit > 0;
}

bool Batcher::Clip(const ClipRect& clip, Piece& piece) const {
    const Vec2 a(_worldToPixels * Vec4(clip.area.Min(), 0, 1));
    const Vec2 b(_worldToPixels * Vec4(clip.area.Max(), 0, 1));
    const Vec2 min = glm::min(a, b);
    const Vec2 max = glm::max(a, b);
    const Vec2 fade = glm::max(glm::abs(Vec2(_worldToPixels * Vec4(clip.softness, 0, 0))), Vec2(0.5f));
    if (glm::all(glm::greaterThanEqual(piece.min, min + fade)) && glm::all(glm::lessThanEqual(piece.max, max - fade))) {
        return true;
    }
    for (DeviceVertex& vertex : piece.vertices) {
        vertex.clip = Vec4((vertex.position - min) / fade, (max - vertex.position) / fade);
    }
    piece.command.features.clips = true;
    piece.min = glm::max(piece.min, min);
    piece.max = glm::min(piece.max, max);
    return piece.IsVisible();
}

bool Batcher::Paint(const Mesh& mesh, const DrawState& state, Piece& piece) {
    const bool isPlain = state.material && !piece.command.material;
    const Color tint = isPlain ? state.tint * state.material->GetColor("_Color") : state.tint;
    const bool addsLight = isPlain && state.material->Blend() == BlendMode::Additive;
    const bool isMask = piece.command.stencil.write != StencilState::Write::None;
    ShadingFeatures& features = piece.command.features;
    bool isVisible = false;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vertex& from = mesh.vertices[i];
        DeviceVertex& to = piece.vertices[i];
        const Color color = isMask ? Color::White() : from.color * tint;
        isVisible |= color.a > 0;
        to.uv = from.uv;
        to.color = {ToByte(color.r * color.a), ToByte(color.g * color.a), ToByte(color.b * color.a),
                    ToByte(addsLight ? 0 : color.a)};
        to.sampling = features.textureCount > 0 ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
        if (from.field.slope > 0) {
            const float gain = 1 / (from.field.slope / piece.pixelsPerUnit + from.field.softness);
            to.sampling = {gain, 0.5f - from.field.edge * gain, 0};
            features.remaps = true;
        }
    }
    const Texture& texture = *piece.command.textures[0];
    features.minifies =
        !texture.File().empty() && IsMinified(texture, piece.vertices[mesh.indices[0]], piece.vertices[mesh.indices[1]],
                                              piece.vertices[mesh.indices[2]]);
    return isVisible;
}

bool Batcher::CanJoin(const Piece& piece) const {
    if (_list.commands.empty()) {
        return false;
    }
    const DrawCommand& open = _list.commands.back();
    const DrawCommand& next = piece.command;
    const ShadingFeatures merged = Merged(open, next);
    if (open.stencil != next.stencil || open.material != next.material || open.overrides != next.overrides ||
        merged.textureCount > (open.material ? 1 : DrawCommand::MaxTextures)) {
        return false;
    }
    const float waste =
        _openArea * (CostOf(merged) - CostOf(open.features)) + piece.Area() * (CostOf(merged) - CostOf(next.features));
    return waste <= TolerableWaste * _size.x * _size.y;
}

void Batcher::Join(const Piece& piece) {
    if (!CanJoin(piece)) {
        _list.commands.push_back(piece.command);
        _list.commands.back().firstIndex = static_cast<std::uint32_t>(_list.indices.size());
        _openArea = piece.Area();
        return;
    }
    DrawCommand& open = _list.commands.back();
    const int slot = SlotOf(open, piece.command.textures[0]);
    open.features = Merged(open, piece.command);
    _openArea += piece.Area();
    if (piece.command.features.textureCount > 0) {
        open.textures[slot] = piece.command.textures[0];
        for (DeviceVertex& vertex : piece.vertices) {
            vertex.sampling.z = static_cast<float>(slot);
        }
    }
}

void Batcher::AddChannels(const Mesh& mesh, std::size_t firstVertex) {
    for (int channel = 0; channel < Mesh::MaxChannels; ++channel) {
        if (mesh.channels[channel].size() != mesh.vertices.size()) {
            continue;
        }
        _list.channels.resize(_list.vertices.size());
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            _list.channels[firstVertex + i][channel] = mesh.channels[channel][i];
        }
    }
}

} // namespace Engine
