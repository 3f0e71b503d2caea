#pragma once

#include "board/Game.CoreKernel.AnimationsGraph/IGraphModel.h"

namespace Game::CoreKernel {

class GraphAnim;

/// Joins the nodes that set it to those that wait for their end. `AnimationsGraph::NewSyncObject` makes one.
using SyncObject = std::uint64_t;

/// What the graph is told about one animation.
struct GraphAnimationSettings {
    /// How the animation takes its turn on one object.
    struct Reference {
        /// It waits for the start of the node before it, not for its end.
        bool WaitForAnimationStart = false;
        /// Seconds to wait once the object is free.
        float Delay = 0;
        /// It may run beside neighbouring nodes that allow this too.
        bool AllowConcurrent = false;
        /// The player may touch the object meanwhile.
        bool DontBlockInteractivity = false;

        /// The stricter of the two in every respect.
        Reference Union(const Reference& other) const;

        bool operator==(const Reference&) const = default;
    };

    /// By identity. The animation keeps the objects alive.
    OrderedMap<const Object*, Reference> References;
    std::vector<SyncObject> SetSyncObjects;
    std::vector<SyncObject> WaitSyncObjects;
    std::shared_ptr<GraphAnim> Animation;

    std::string ToString() const;
};

} // namespace Game::CoreKernel
