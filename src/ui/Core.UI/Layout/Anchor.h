#pragma once

#include "engine/scene/Component.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// Lists its entity with the `AnchorManager` while it is enabled: `"Anchor": {"id": "play_button"}`.
class Anchor final : public Component {
    ENGINE_TYPE(Anchor, Component)

    void Describe(Fields& field) override { field("id", _id); }

    /// Registers at once, even while it is disabled.
    void SetId(std::string id);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Register();

    std::string _id;
    /// The name that it was given, which has a suffix if the id was taken.
    std::string _modifiedID;
};

} // namespace Core::UI
