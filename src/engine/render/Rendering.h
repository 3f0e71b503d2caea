#pragma once

#include "engine/core/Signal.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Engine {

class GraphicsDevice;
class Sprite;
class SpriteMask;

struct DrawStatistics {
    int DrawCalls = 0;
    int Vertices = 0;
};

/// Turns the scene into a frame: each camera in order of depth, and then the overlays.
class Rendering {
public:
    static Rendering& Current();

    /// 0 for no multisampling. It holds for the whole frame as long as any camera allows it.
    int MultisampleCount() const { return _multisampleCount; }
    void SetMultisampleCount(int samples) { _multisampleCount = std::max(samples, 0); }

    /// Draws over all cameras, in screen pixels: for tools, and for what a phone would show above the game.
    Signal<Batcher&> Overlay;

    void Draw(GraphicsDevice& device, bool offscreen);
    /// Does the main thread's share of a frame without a device, to count what it would draw.
    DrawStatistics Measure();
    /// Of the last frame drawn or measured.
    DrawStatistics Statistics() const { return _statistics; }

private:
    /// A renderer, and where its place lies in a list of paths.
    struct Entry {
        Renderer* renderer;
        std::size_t first;
        std::size_t count;
    };

    /// What a camera's list holds, so that a frame in which nothing it draws has changed keeps the list, and one in
    /// which something has keeps what comes before it.
    struct CameraList {
        /// A sprite mask as it was drawn.
        struct Mask {
            Ref<SpriteMask> mask;
            Mat4 transform{1};
            const Sprite* sprite = nullptr;
            const Texture* texture = nullptr;
            Vec2 textureSize{0};

            bool operator==(const Mask&) const;
        };
        /// A renderer that drew into the list, and where the list stood after it.
        struct Drawn {
            Renderer* renderer;
            Batcher::Mark after;
        };

        Ref<Camera> camera;
        Batcher batcher;
        /// The ordering that it was last gathered on.
        std::uint64_t ordering = 0;
        std::vector<Mask> masks;
        Batcher::Mark afterMasks;
        std::vector<Drawn> drawn;
    };

    /// Puts every enabled renderer in drawing order, for all cameras at once. Only what has come in or changed its
    /// place since the last time is sorted, and then merged with the rest, which keep the order they had.
    void Order();
    /// Whether a renderer's path in the ordering under way is the one it had in the last.
    bool SamePath(const Entry& now, const Entry& before) const;
    const DrawList& Gather(const Camera& camera);
    CameraList& ListOf(const Camera& camera);
    /// The sprite masks that the camera sees, as they would be drawn now.
    void MasksOf(const Camera& camera, std::vector<CameraList::Mask>& masks) const;
    const DrawList& GatherOverlays();
    const DrawList& FinishList(Batcher& batcher);

    int _multisampleCount = 0;
    DrawStatistics _statistics;
    /// For the overlays.
    Batcher _batcher;
    std::vector<std::unique_ptr<CameraList>> _lists;
    /// Counts the orderings; a renderer notes the one that last placed it.
    std::uint64_t _ordering = 1;
    /// Whether the last ordering has the same renderers in the same order as the one before.
    bool _orderKept = false;
    /// The last ordering, into `_paths`.
    std::vector<Entry> _order;
    std::vector<SortKey> _paths;
    // Members only so that a frame allocates nothing.
    std::vector<Ref<Camera>> _cameras;
    std::vector<Entry> _next;
    std::vector<SortKey> _nextPaths;
    std::vector<Entry> _kept;
    std::vector<Entry> _moved;
    std::vector<CameraList::Mask> _masks;
};

} // namespace Engine
