#pragma once

#include "engine/scene/Entity.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// Switches other entities on and off along with its own, or with `Invert` against it.
class DependentActivity final : public Component {
    ENGINE_TYPE(DependentActivity, Component)

    void Describe(Fields& field) override;

    void Show() { Switch(!Invert); }
    void Hide() { Switch(Invert); }

    std::vector<Ref<Entity>> Targets;
    bool Invert = false;

protected:
    void OnEnable() override { Show(); }
    void OnDisable() override { Hide(); }

private:
    void Switch(bool active);
};

} // namespace Core::UI
