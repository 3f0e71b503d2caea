#pragma once

#include "engine/core/Enums.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

#include <optional>

namespace Engine {

/// How a drawing relates to the camera's sprite masks.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
BOOST_DESCRIBE_ENUM(MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask)

/// An upright rectangle, in world units, outside which nothing is drawn. Clipping does not end a batch.
struct ClipRect {
    Rect Area;
    /// How far inside the sides (x) and the top and bottom (y) the picture takes to fade in, in world units.
    Vec2 Softness{0};
};

/// How to draw a mesh. What it points to must last until the frame is drawn.
struct DrawState {
    /// From the mesh's units to the world.
    Mat4 Transform{1};
    /// Straight alpha; multiplies the vertex colours.
    Color Tint = Color::White();
    /// Null for the material's main texture, or else plain white.
    const Engine::Texture* Texture = nullptr;
    const Engine::Material* Material = nullptr;
    /// Take precedence over the material's properties.
    const MaterialProperties* Overrides = nullptr;
    std::optional<ClipRect> Clip{};
    MaskInteraction MaskInteraction = MaskInteraction::None;
};

/// Gathers one camera's meshes, back to front, into as few draw calls as is worthwhile. Pictures and glyphs of several
/// textures share a call. It needs no graphics device, and allocates only while its lists are still growing.
class Batcher {
public:
    /// Starts an empty list for a target of `size` pixels.
    void Begin(const Mat4& worldToPixels, Vec2 size);
    const DrawList& End();

    /// Copies the mesh. One that is transparent, off screen or wholly clipped costs nothing further.
    void Submit(const Mesh& mesh, const DrawState& state);

    /// What `Submit` made of a mesh in the last frame. A drawer that keeps one has it taken again, rather than worked
    /// out afresh, as long as the mesh, the state, what the batcher reads of the material and the camera are as they
    /// were; it forgets it whenever it changes the mesh. Drawing with overrides or a clip works it out anew.
    class Memo {
    public:
        void Forget() { _valid = false; }

    private:
        friend class Batcher;

        struct Look {
            const Material* material = nullptr;
            const Shader* shader = nullptr;
            BlendMode blend = BlendMode::Normal;
            Color color;

            bool operator==(const Look&) const = default;
        };

        bool _valid = false;
        const Mesh* _mesh = nullptr;
        Mat4 _transform{1};
        Mat4 _worldToPixels{1};
        Vec2 _size{0};
        Color _tint;
        const Engine::Texture* _texture = nullptr;
        Vec2 _textureSize{0};
        StencilState _stencil;
        Look _look;
        bool _visible = false;
        DrawCommand _command;
        Vec2 _min{0};
        Vec2 _max{0};
        float _pixelsPerUnit = 0;
        std::vector<DeviceVertex> _vertices;
        /// The list that it was last taken into.
        std::uint64_t _list = 0;
    };
    void Submit(const Mesh& mesh, const DrawState& state, Memo& memo);

    /// Whether `Submit` with this memo, at this depth of masks, would add just what it added to the list when it was
    /// last taken into it, and that list is the one under way: so that what it added can stay as it is.
    bool Repeats(const Mesh& mesh, const DrawState& state, const Memo& memo, std::uint8_t maskDepth) const;
    /// The same for a drawer that knows its mesh, transform and tint to be those of the memo's last `Submit`, and
    /// that it drew with no overrides and no clip: what is left to ask is what others may have changed since.
    bool RepeatsUnchanged(const Memo& memo, const Texture* texture, const Material* material,
                          MaskInteraction interaction, std::uint8_t maskDepth) const;

    /// Where the list stands: enough to take it back there later, and go on as if nothing had come after.
    struct Mark {
        std::size_t vertices = 0;
        std::size_t channels = 0;
        std::size_t indices = 0;
        std::size_t commands = 0;
        /// The last command as it was then, since what joins it later changes it.
        DrawCommand open;
        float openArea = 0;
        std::uint8_t maskDepth = 0;
    };
    Mark Marked() const;
    /// Takes the list under way back to the mark, keeping what came before it.
    void Rewind(const Mark& mark);
    /// Whether the list under way was begun for this target.
    bool Targets(const Mat4& worldToPixels, Vec2 size) const;

    /// Confines what follows to the opaque part of a mesh, until `PopMask` is given the same mesh. Masks nest. Each
    /// costs draw calls, so prefer a clip rectangle where one will do.
    void PushMask(const Mesh& mesh, const DrawState& state);
    void PopMask(const Mesh& mesh, const DrawState& state);

    /// Adds the opaque part of a mesh to the area that `MaskInteraction` refers to.
    void AddSpriteMask(const Mesh& mesh, const DrawState& state);

private:
    struct Piece;

    void Add(const Mesh& mesh, const DrawState& state, StencilState stencil);
    /// The mesh must be whole.
    static void Check(const Mesh& mesh);
    static Memo::Look LookOf(const Material* material);
    /// Works the piece out into `memo`.
    void Remember(const Mesh& mesh, const DrawState& state, StencilState stencil, Memo& memo) const;
    /// Adds a piece whose vertices are in the list already.
    void Commit(const Mesh& mesh, Piece& piece);
    // These three give false when nothing of the piece would be seen.
    bool Place(const Mesh& mesh, const DrawState& state, Piece& piece) const;
    bool Clip(const ClipRect& clip, Piece& piece) const;
    static bool Paint(const Mesh& mesh, const DrawState& state, Piece& piece);
    bool CanJoin(const Piece& piece) const;
    void Join(const Piece& piece);
    void AddChannels(const Mesh& mesh, std::size_t firstVertex);
    StencilState TestFor(MaskInteraction interaction) const { return TestFor(interaction, _maskDepth); }
    static StencilState TestFor(MaskInteraction interaction, std::uint8_t maskDepth);
    /// Whether the memo holds what `Submit` would make of the mesh now.
    bool Fits(const Memo& memo, const Mesh& mesh, const DrawState& state, StencilState stencil) const;
    /// The same, but for the target, which the caller knows to be the memo's.
    static bool DrawsAlike(const Memo& memo, const Mesh& mesh, const DrawState& state, StencilState stencil);

    DrawList _list;
    Mat4 _worldToPixels{1};
    Vec2 _size{0};
    std::uint8_t _maskDepth = 0;
    /// Tells this list from every other that any batcher has begun.
    std::uint64_t _generation = 0;
    /// Pixels that the open command covers, overlaps counted.
    float _openArea = 0;
};

} // namespace Engine
