#pragma once

#include "engine/platform/RawInput.h"
#include "engine/render/Batcher.h"
#include "engine/render/Texture.h"
#include "foundation/Core.Common/Common.h"

struct ImGuiContext;

namespace Core::Admin {

/// Runs Dear ImGui on the engine's input, and draws it through the engine's batcher.
class ImmediateGui {
public:
    ImmediateGui();
    ~ImmediateGui();
    ImmediateGui(const ImmediateGui&) = delete;

    /// Calls `build`, which makes this frame's widgets.
    void Frame(const RawInput& input, const std::function<void()>& build);
    /// What the last frame made, in screen pixels.
    void Draw(Batcher& batcher) const;

private:
    struct Piece {
        Mesh mesh;
        Rect clip;
    };

    void Gather();

    ImGuiContext* _context;
    std::shared_ptr<Texture> _font;
    std::vector<Piece> _pieces;
};

} // namespace Core::Admin
