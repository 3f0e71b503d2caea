#pragma once

#include "economy/Core.Items/ItemConfig.h"
#include "fx/Core.Fly/FlyReactionBase.h"

namespace Core::Fly {

/// Reacts to the items that it lists, while it is enabled.
class FlyReaction final : public FlyReactionBase {
    ENGINE_TYPE(FlyReaction, FlyReactionBase)

    void Describe(Fields& field) override;

protected:
    bool CanReact(const Items::Pack& pack) const override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Items::ItemReference> _itemReference;
    bool _useAnchors = false;
    /// Keeps the anchors from its start to its end, whatever `_useAnchors` says.
    bool _dontUnregisterAnchors = false;
};

/// Reacts to every item of its catalogues, enabled or not.
class FlyItemsReaction final : public FlyReactionBase {
    ENGINE_TYPE(FlyItemsReaction, FlyReactionBase)

    void Describe(Fields& field) override;

protected:
    bool CanReact(const Items::Pack& pack) const override;
    void OnEnable() override;
    void OnDisable() override { UnregisterAnchors(); }

private:
    std::vector<std::shared_ptr<Items::ItemConfig>> _itemConfigs;
    bool _useAnchors = false;
};

} // namespace Core::Fly
