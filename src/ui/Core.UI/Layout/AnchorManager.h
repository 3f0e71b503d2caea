#pragma once

#include "engine/scene/Entity.h"
#include "foundation/Core.Common/Common.h"
#include "interfaces/Core.Interface.GameState/IGameStateContainer.h"

namespace Core::UI {

/// The named places on screen: where rewards fly to, and what tutorials point at. Leaving a game state empties it.
class AnchorManager final : public Object, public IGameStateContainer {
    ENGINE_TYPE(AnchorManager, Object)

    /// The anchor that a look-up falls back on.
    static constexpr std::string_view DEFAULT = "default";

    /// A name that is taken stays with its first owner.
    static void Register(const std::string& id, Ref<Entity> entity);
    static void Unregister(const std::string& id);
    /// `id` if it is free, or else a free name that continues it: "x_2", "x_3".
    static std::string VerifyId(const std::string& id);

    /// The last anchor whose name begins with `id`, or with an index (from 1) that registration of `id`. Without a
    /// match it is the default anchor, or null.
    static Entity* GetAnchor(std::string_view id, std::optional<int> index = {});
    static bool TryGetAnchor(std::string_view id, Ref<Entity>& target);

    void Stop() override;
};

} // namespace Core::UI
