/*
 * Enters a renderer in the shared list of enabled ones, which the drawing order is built from, and
 * takes it out again.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Enabled.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Entity.h"

namespace Engine {

bool Renderer::IsSeenBy(const Camera& camera) const {
    return camera.Sees(Owner().Layer());
}

bool Renderer::DrawsBefore(const Renderer& other) const {
    std::vector<SortKey> mine;
    std::vector<SortKey> theirs;
    SortingGroup::AppendPath(*this, mine);
    SortingGroup::AppendPath(other, theirs);
    // Vectors compare key by key, so the first differing key decides, and a path that is the start
    // of another comes first.
    return mine < theirs;
}

void Renderer::OnEnable() {
    ForgetLayerIndex();
    Enabled<Renderer>::Add(this);
}

void Renderer::OnDisable() {
    Enabled<Renderer>::Remove(this);
}

} // namespace Engine
