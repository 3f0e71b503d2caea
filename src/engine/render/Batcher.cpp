/*
 * Turns meshes into pixel-space vertices, indices and draw commands. A mesh becomes a Piece that
 * goes through Place, Clip if it has one, and Paint; Commit then lets Join add it to the last
 * command or open a new one, and appends its indices. Submitting with a memo keeps the result of
 * Place and Paint, and later lists copy it while nothing it depends on has changed. Begin must
 * come before the meshes of a list, and PushMask and PopMask must pair up, since the mask depth
 * goes into the stencil test of what lies between them.
 */
#include "engine/render/Batcher.h"

#include "engine/core/Errors.h"

#include <cstring>

namespace Engine {
namespace {

/// The stencil's top bit marks the sprite masks; the rest counts nested masks.
constexpr std::uint8_t SpriteMaskBit = 0x80;
constexpr std::uint8_t MaskDepthBits = 0x7f;

/// Equal bit for bit, which costs less than comparing the values and never takes two different ones for the same: at
/// worst a zero of the other sign counts as a change, and the piece is worked out again.
bool SameBits(const Mat4& a, const Mat4& b) {
    static_assert(sizeof(Mat4) == 16 * sizeof(float));
    return std::memcmp(&a[0][0], &b[0][0], sizeof(Mat4)) == 0;
}

/// A new draw call is worth it once sharing one would waste this many screens of texture reads.
constexpr float TolerableWaste = 0.3f;

// The cost for each pixel, in texture reads: two textures, minified and clipped, come to 2 * 1.4 +
// 0.3 = 3.1.
float CostOf(ShadingFeatures features) {
    return features.TextureCount * (features.Minifies ? 1.4f : 1) + (features.Clips ? 0.3f : 0);
}

// Gives the texture count itself when the command lacks the texture, which is also the next free
// slot. Merged and Join both rely on that.
int SlotOf(const DrawCommand& command, const Texture* texture) {
    const auto used = std::span(command.Textures).first(command.Features.TextureCount);
    return static_cast<int>(std::ranges::find(used, texture) - used.begin());
}

/// What a command would need in order to draw a single-texture piece as well.
ShadingFeatures Merged(const DrawCommand& command, const DrawCommand& piece) {
    const ShadingFeatures& a = command.Features;
    const ShadingFeatures& b = piece.Features;
    const bool addsTexture = b.TextureCount > 0 && SlotOf(command, piece.Textures[0]) == a.TextureCount;
    // Textured vertices carry a gain of 1 and an offset of 0, untextured ones 0 and 1. A command
    // that holds both has to apply them, so it needs remapping.
    const bool mixesWhite = (a.TextureCount == 0) != (b.TextureCount == 0);
    return {a.TextureCount + addsTexture, a.Remaps || b.Remaps || mixesWhite, a.Clips || b.Clips,
            a.Minifies || b.Minifies};
}

// The first of these that exists wins: the texture given, that of the overrides, that of the
// material, plain white. Callers dereference the result without a check.
const Texture* TextureOf(const Texture* texture, const MaterialProperties* overrides, const Material* material) {
    if (!texture && overrides) {
        texture = overrides->MainTexture().get();
    }
    if (!texture && material) {
        texture = material->MainTexture().get();
    }
    return texture ? texture : Texture::White().get();
}

const Texture* TextureOf(const DrawState& state) {
    return TextureOf(state.Texture, state.Overrides, state.Material);
}

DrawCommand CommandFor(const DrawState& state, StencilState stencil) {
    DrawCommand command;
    command.Stencil = stencil;
    // A material without a shader stays out of the command, as Paint works its colour and blending
    // into the vertices. Pieces with different materials of that kind can therefore share a call.
    if (state.Material && state.Material->GetShader()) {
        command.Material = state.Material;
        command.Overrides = state.Overrides;
    }
    command.Textures[0] = TextureOf(state);
    // Plain white without a shader counts as no texture, so it takes up no slot in a shared
    // command. The pointer is set all the same, since Paint and Remember read it.
    command.Features.TextureCount = command.Material || command.Textures[0] != Texture::White().get() ? 1 : 0;
    return command;
}

std::uint8_t ToByte(float value) {
    // Adding a half rounds to the nearest: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
}

// Twice the area of the triangle that the two edges span, whichever way it winds.
float Cross(Vec2 a, Vec2 b) {
    return std::abs(a.x * b.y - a.y * b.x);
}

/// Judged by one triangle: whether a pixel spans well over two texels each way.
bool IsMinified(const Texture& texture, const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c) {
    const float texels = Cross(b.Uv - a.Uv, c.Uv - a.Uv) * texture.Width() * texture.Height();
    // Both sides are doubled areas, so they compare directly. Five texels to a pixel is about 2.2
    // each way: a 100 x 100 texture drawn at 40 x 40 pixels passes with 10000 > 8000, at 50 x 50
    // it does not.
    return texels > 5 * Cross(b.Position - a.Position, c.Position - a.Position);
}

} // namespace

/// A mesh on its way into the list.
struct Batcher::Piece {
    DrawCommand command;
    // Lies in the list or in a memo, and holds only until that vector grows.
    std::span<DeviceVertex> vertices;
    /// The corners of what can be seen of it, in pixels.
    Vec2 min{0};
    Vec2 max{0};
    float pixelsPerUnit = 0;

    bool IsVisible() const { return min.x < max.x && min.y < max.y; }
    float Area() const { return (max.x - min.x) * (max.y - min.y); }
};

void Batcher::Begin(const Mat4& worldToPixels, Vec2 size) {
    // Counted across runs too, so that no memo of an earlier run can pass for one of this list.
    static std::uint64_t lists = 0;
    // Starts at 1, which leaves 0 to mean that no list was begun, or that a memo was never taken
    // into one.
    _generation = ++lists;
    // Clearing keeps the capacity for the next frame. The open area needs no reset, because the
    // first Join of an empty list sets it.
    _list.Vertices.clear();
    _list.Channels.clear();
    _list.Indices.clear();
    _list.Commands.clear();
    _worldToPixels = worldToPixels;
    _size = size;
    _maskDepth = 0;
}

const DrawList& Batcher::End() {
    // Channels grow only when a piece brings some, so they may end short of the vertices. They are
    // either empty or, from here on, one for each vertex.
    if (!_list.Channels.empty()) {
        _list.Channels.resize(_list.Vertices.size());
    }
    return _list;
}

void Batcher::Submit(const Mesh& mesh, const DrawState& state) {
    if (state.Tint.a > 0) {
        Add(mesh, state, TestFor(state.MaskInteraction));
    }
}

void Batcher::PushMask(const Mesh& mesh, const DrawState& state) {
    // Tests against the depth before this mask, so a nested mask counts only inside its parents:
    // at depth 1, pixels that hold 1 go to 2, and what follows asks for 2.
    Add(mesh, state, {StencilState::Operation::Increment, _maskDepth, MaskDepthBits, MaskDepthBits});
    ++_maskDepth;
}

void Batcher::PopMask(const Mesh& mesh, const DrawState& state) {
    // The depth still includes this mask here, so the pixels that PushMask raised to it are the
    // ones lowered again. Decreasing it first would miss them.
    Add(mesh, state, {StencilState::Operation::Decrement, _maskDepth, MaskDepthBits, MaskDepthBits});
    --_maskDepth;
}

void Batcher::AddSpriteMask(const Mesh& mesh, const DrawState& state) {
    // A read mask of 0 lets it through at any mask depth, and the write mask leaves the depth
    // count in the lower bits alone.
    Add(mesh, state, {StencilState::Operation::Replace, SpriteMaskBit, 0, SpriteMaskBit});
}

StencilState Batcher::TestFor(MaskInteraction interaction, std::uint8_t maskDepth) {
    StencilState stencil;
    // At depth 2, inside the sprite masks asks for 0x82 under the read mask 0xff, and outside them
    // for 0x02 under the same. At depth 0 with no interaction both are 0, so nothing is tested.
    stencil.Reference = maskDepth | (interaction == MaskInteraction::VisibleInsideMask ? SpriteMaskBit : 0);
    stencil.ReadMask = (maskDepth > 0 ? MaskDepthBits : 0) | (interaction != MaskInteraction::None ? SpriteMaskBit : 0);
    return stencil;
}

void Batcher::Submit(const Mesh& mesh, const DrawState& state, Memo& memo) {
    // A memo has no record of overrides or a clip, so it could not tell when they change.
    if (state.Overrides || state.Clip) {
        memo.Forget();
        Submit(mesh, state);
        return;
    }
    if (state.Tint.a <= 0 || mesh.Empty()) {
        // What it holds was not taken into this list, so it cannot stand for what this list has of the mesh.
        memo.Forget();
        return;
    }
    const StencilState stencil = TestFor(state.MaskInteraction);
    if (!Fits(memo, mesh, state, stencil)) {
        Remember(mesh, state, stencil, memo);
    }
    // Noted for an invisible mesh as well: having added nothing is also a result that Repeats can
    // confirm.
    memo._list = _generation;
    if (!memo._visible) {
        return;
    }
    const std::size_t first = _list.Vertices.size();
    _list.Vertices.resize(first + memo._vertices.size());
    // A copy, because Join writes the texture slot into the vertices of the list. Those of the
    // memo must keep slot 0, as the next list may give the texture another.
    std::ranges::copy(memo._vertices, _list.Vertices.begin() + std::ptrdiff_t(first));
    Piece piece{memo._command, std::span(_list.Vertices).subspan(first), memo._min, memo._max, memo._pixelsPerUnit};
    Commit(mesh, piece);
}

bool Batcher::Fits(const Memo& memo, const Mesh& mesh, const DrawState& state, StencilState stencil) const {
    return memo._valid && SameBits(memo._worldToPixels, _worldToPixels) && memo._size == _size &&
           DrawsAlike(memo, mesh, state, stencil);
}

bool Batcher::DrawsAlike(const Memo& memo, const Mesh& mesh, const DrawState& state, StencilState stencil) {
    // The cheapest questions first, as most memos that fail do so on their tint or their place.
    if (memo._mesh != &mesh || memo._tint != state.Tint || memo._stencil != stencil ||
        !SameBits(memo._transform, state.Transform)) {
        return false;
    }
    // The size counts too, not just the address: Paint judges minification by it, so a texture
    // that was resized in place needs the piece worked out again.
    const Texture& texture = *TextureOf(state);
    return memo._texture == &texture && memo._textureSize == Vec2(texture.Width(), texture.Height()) &&
           memo._look == LookOf(state.Material);
}

bool Batcher::Repeats(const Mesh& mesh, const DrawState& state, const Memo& memo, std::uint8_t maskDepth) const {
    // A memo taken into the list under way was made for, or checked against, this very target, which a list keeps
    // from its beginning to its end: only the drawing itself needs asking about.
    return memo._valid && memo._list == _generation && !state.Overrides && !state.Clip && state.Tint.a > 0 &&
           !mesh.Empty() && DrawsAlike(memo, mesh, state, TestFor(state.MaskInteraction, maskDepth));
}

bool Batcher::RepeatsUnchanged(const Memo& memo, const Texture* texture, const Material* material,
                               MaskInteraction interaction, std::uint8_t maskDepth) const {
    if (!memo._valid || memo._list != _generation || memo._stencil != TestFor(interaction, maskDepth)) {
        return false;
    }
    const Texture& drawn = *TextureOf(texture, nullptr, material);
    return memo._texture == &drawn && memo._textureSize == Vec2(drawn.Width(), drawn.Height()) &&
           memo._look == LookOf(material);
}

Batcher::Mark Batcher::Marked() const {
    Mark mark{_list.Vertices.size(), _list.Channels.size(), _list.Indices.size(), _list.Commands.size()};
    if (!_list.Commands.empty()) {
        mark.open = _list.Commands.back();
    }
    mark.openArea = _openArea;
    mark.maskDepth = _maskDepth;
    return mark;
}

// Cutting the lists short is enough, since adding a piece changes no earlier entry but the last
// command. The mark must be of this list and no further along than it now stands, or resizing
// would add blank entries.
void Batcher::Rewind(const Mark& mark) {
    _list.Vertices.resize(mark.vertices);
    _list.Channels.resize(mark.channels);
    _list.Indices.resize(mark.indices);
    _list.Commands.resize(mark.commands);
    if (!_list.Commands.empty()) {
        _list.Commands.back() = mark.open;
    }
    _openArea = mark.openArea;
    _maskDepth = mark.maskDepth;
}

bool Batcher::Targets(const Mat4& worldToPixels, Vec2 size) const {
    return _generation != 0 && SameBits(_worldToPixels, worldToPixels) && _size == size;
}

void Batcher::Remember(const Mesh& mesh, const DrawState& state, StencilState stencil, Memo& memo) const {
    // Stays invalid until the last line, so that an exception on the way, such as from Check,
    // cannot leave a half-written memo that passes for a good one.
    memo._valid = false;
    Check(mesh);
    memo._vertices.resize(mesh.Vertices.size());
    Piece piece{CommandFor(state, stencil), memo._vertices};
    // If Place fails, the vertices are left unpainted; Submit does not copy them, as the memo is
    // then not visible.
    memo._visible = Place(mesh, state, piece) && Paint(mesh, state, piece);
    memo._command = piece.command;
    memo._min = piece.min;
    memo._max = piece.max;
    memo._pixelsPerUnit = piece.pixelsPerUnit;
    memo._mesh = &mesh;
    memo._transform = state.Transform;
    memo._worldToPixels = _worldToPixels;
    memo._size = _size;
    memo._tint = state.Tint;
    memo._texture = piece.command.Textures[0];
    memo._textureSize = Vec2(memo._texture->Width(), memo._texture->Height());
    memo._stencil = stencil;
    memo._look = LookOf(state.Material);
    memo._valid = true;
}

// Gathers what CommandFor and Paint take from a material besides its main texture, which the memo
// compares separately. With a shader the colour is always white here, so a change of "_Color" does
// not spoil the memo: the command points to the material itself.
Batcher::Memo::Look Batcher::LookOf(const Material* material) {
    if (!material) {
        return {};
    }
    const Shader* shader = material->GetShader().get();
    // Painting reads the colour of a material that has no shader of its own.
    return {material, shader, material->Blend(), shader ? Color::White() : material->GetColor("_Color")};
}

void Batcher::Check(const Mesh& mesh) {
    // The largest of no indices is undefined, so both callers turn away an empty mesh first. Four
    // vertices allow the indices 0 to 3.
    if (mesh.Indices.size() % 3 != 0 || std::ranges::max(mesh.Indices) >= mesh.Vertices.size()) {
        throw Error("The indices of a mesh do not make triangles of its {} vertices", mesh.Vertices.size());
    }
}

void Batcher::Add(const Mesh& mesh, const DrawState& state, StencilState stencil) {
    if (mesh.Empty()) {
        return;
    }
    Check(mesh);
    const std::size_t first = _list.Vertices.size();
    // The vertices are worked out in place at the end of the list, and taken off again if nothing
    // of them shows.
    _list.Vertices.resize(first + mesh.Vertices.size());
    Piece piece{CommandFor(state, stencil), std::span(_list.Vertices).subspan(first)};
    // The order matters: Place gives the positions, the bounds and the scale that Clip and Paint
    // read.
    if (!Place(mesh, state, piece) || (state.Clip && !Clip(*state.Clip, piece)) || !Paint(mesh, state, piece)) {
        _list.Vertices.resize(first);
        return;
    }
    Commit(mesh, piece);
}

void Batcher::Commit(const Mesh& mesh, Piece& piece) {
    const std::size_t first = piece.vertices.data() - _list.Vertices.data();
    // Must come before the indices are added: a new command starts at the present end of the index
    // list, and the count below goes to whichever command Join leaves last.
    Join(piece);
    const std::size_t at = _list.Indices.size();
    _list.Indices.resize(at + mesh.Indices.size());
    // Mesh indices start from 0, so each is shifted by the place of the piece: index 2 of a piece
    // that begins at vertex 100 becomes 102.
    std::ranges::transform(
        mesh.Indices, _list.Indices.begin() + std::ptrdiff_t(at),
        [offset = static_cast<std::uint32_t>(first)](std::uint32_t index) { return offset + index; });
    _list.Commands.back().IndexCount += mesh.Indices.size();
    if (piece.command.Material) {
        AddChannels(mesh, first);
    }
}

bool Batcher::Place(const Mesh& mesh, const DrawState& state, Piece& piece) const {
    // Taking the four columns to pixels once spares a matrix product for each vertex. The last one
    // has a w of 1 and so carries the translation.
    const auto column = [&](int i) { return Vec2(_worldToPixels * state.Transform[i]); };
    const Vec2 x = column(0);
    const Vec2 y = column(1);
    const Vec2 z = column(2);
    const Vec2 origin = column(3);
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (std::size_t i = 0; i < mesh.Vertices.size(); ++i) {
        const Vec3 local = mesh.Vertices[i].Position;
        const Vec2 position = origin + x * local.x + y * local.y + z * local.z;
        piece.vertices[i].Position = position;
        // One on all four sides means untouched by a clip; Clip overwrites it where needed.
        piece.vertices[i].Clip = Vec4(1);
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    // Cropped to the target, so that the areas weighed in CanJoin leave out what is off screen.
    piece.min = glm::max(min, Vec2(0));
    piece.max = glm::min(max, _size);
    // The geometric mean of the two scales: 2 by 8 pixels to a unit gives 4. A mesh flattened to a
    // line gives 0 and is dropped, which also keeps Paint from dividing by it.
    piece.pixelsPerUnit = std::sqrt(Cross(x, y));
    return piece.IsVisible() && piece.pixelsPerUnit > 0;
}

bool Batcher::Clip(const ClipRect& clip, Piece& piece) const {
    const Vec2 a(_worldToPixels * Vec4(clip.Area.Min(), 0, 1));
    const Vec2 b(_worldToPixels * Vec4(clip.Area.Max(), 0, 1));
    // The matrix may flip an axis, so the corners are sorted again.
    const Vec2 min = glm::min(a, b);
    const Vec2 max = glm::max(a, b);
    // At least half a pixel, since the distances below are divided by it and a softness of 0 is
    // the default.
    const Vec2 fade = glm::max(glm::abs(Vec2(_worldToPixels * Vec4(clip.Softness, 0, 0))), Vec2(0.5f));
    // A piece that lies inside the faded border needs no clipping, and so adds no cost to the
    // command it joins.
    if (glm::all(glm::greaterThanEqual(piece.min, min + fade)) && glm::all(glm::lessThanEqual(piece.max, max - fade))) {
        return true;
    }
    for (DeviceVertex& vertex : piece.vertices) {
        // The distances to the four sides, measured in fades: with a fade of 4 pixels, a vertex 2
        // pixels inside the left side gets 0.5, and one outside it a negative number.
        vertex.Clip = Vec4((vertex.Position - min) / fade, (max - vertex.Position) / fade);
    }
    piece.command.Features.Clips = true;
    piece.min = glm::max(piece.min, min);
    piece.max = glm::min(piece.max, max);
    return piece.IsVisible();
}

bool Batcher::Paint(const Mesh& mesh, const DrawState& state, Piece& piece) {
    const bool isPlain = state.Material && !piece.command.Material;
    const Color tint = isPlain ? state.Tint * state.Material->GetColor("_Color") : state.Tint;
    // With premultiplied colours, an alpha of 0 adds the colour and keeps what is behind it.
    // Additive and normal pieces can thus share a call.
    const bool addsLight = isPlain && state.Material->Blend() == BlendMode::Additive;
    const bool isMask = piece.command.Stencil.Write != StencilState::Operation::None;
    ShadingFeatures& features = piece.command.Features;
    bool isVisible = false;
    for (std::size_t i = 0; i < mesh.Vertices.size(); ++i) {
        const Vertex& from = mesh.Vertices[i];
        DeviceVertex& to = piece.vertices[i];
        // A mask marks the stencil by its shape, so neither tint nor vertex colour may hide it.
        const Color color = isMask ? Color::White() : from.Color * tint;
        isVisible |= color.a > 0;
        to.Uv = from.Uv;
        to.Color = {ToByte(color.r * color.a), ToByte(color.g * color.a), ToByte(color.b * color.a),
                    ToByte(addsLight ? 0 : color.a)};
        to.Sampling = features.TextureCount > 0 ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
        if (from.Field.Slope > 0) {
            // Widens the edge to about a pixel plus the softness, and centres it on 0.5. With a
            // slope of 4, 40 pixels to a unit and a softness of 0.1, the gain is 1 / 0.2 = 5; an
            // edge at 0.5 then has the offset -2, so samples from 0.4 to 0.6 span 0 to 1.
            const float gain = 1 / (from.Field.Slope / piece.pixelsPerUnit + from.Field.Softness);
            to.Sampling = {gain, 0.5f - from.Field.Edge * gain, 0};
            features.Remaps = true;
        }
    }
    const Texture& texture = *piece.command.Textures[0];
    // Comes after the loop because it reads the texture coordinates written there.
    features.Minifies =
        !texture.File().empty() && IsMinified(texture, piece.vertices[mesh.Indices[0]], piece.vertices[mesh.Indices[1]],
                                              piece.vertices[mesh.Indices[2]]);
    return isVisible;
}

bool Batcher::CanJoin(const Piece& piece) const {
    if (_list.Commands.empty()) {
        return false;
    }
    // Only the last command is considered: joining an earlier one would draw the piece beneath
    // what came between.
    const DrawCommand& open = _list.Commands.back();
    const DrawCommand& next = piece.command;
    const ShadingFeatures merged = Merged(open, next);
    if (open.Stencil != next.Stencil || open.Material != next.Material || open.Overrides != next.Overrides ||
        merged.TextureCount > (open.Material ? 1 : DrawCommand::MaxTextures)) {
        return false;
    }
    // Each side pays for what the other brings. On 1000 x 1000 pixels the limit is 300000: a
    // textured piece of 50000 joins an open area of 200000 with another texture, wasting 250000,
    // but not one of 400000, which would waste 450000.
    const float waste =
        _openArea * (CostOf(merged) - CostOf(open.Features)) + piece.Area() * (CostOf(merged) - CostOf(next.Features));
    return waste <= TolerableWaste * _size.x * _size.y;
}

void Batcher::Join(const Piece& piece) {
    if (!CanJoin(piece)) {
        _list.Commands.push_back(piece.command);
        _list.Commands.back().FirstIndex = static_cast<std::uint32_t>(_list.Indices.size());
        _openArea = piece.Area();
        return;
    }
    DrawCommand& open = _list.Commands.back();
    // Looked up before the features are merged, as SlotOf searches only the textures counted so
    // far.
    const int slot = SlotOf(open, piece.command.Textures[0]);
    open.Features = Merged(open, piece.command);
    _openArea += piece.Area();
    // An untextured piece must leave the slots alone: with all of them in use, the slot found for
    // white would lie past the end.
    if (piece.command.Features.TextureCount > 0) {
        open.Textures[slot] = piece.command.Textures[0];
        for (DeviceVertex& vertex : piece.vertices) {
            vertex.Sampling.z = static_cast<float>(slot);
        }
    }
}

void Batcher::AddChannels(const Mesh& mesh, std::size_t firstVertex) {
    for (int channel = 0; channel < Mesh::MaxChannels; ++channel) {
        // A channel counts only with one value for each vertex; otherwise its entries keep their
        // defaults.
        if (mesh.Channels[channel].size() != mesh.Vertices.size()) {
            continue;
        }
        // Also gives entries to earlier pieces that had no channels, so that channels and vertices
        // share their indices.
        _list.Channels.resize(_list.Vertices.size());
        for (std::size_t i = 0; i < mesh.Vertices.size(); ++i) {
            _list.Channels[firstVertex + i][channel] = mesh.Channels[channel][i];
        }
    }
}

} // namespace Engine
