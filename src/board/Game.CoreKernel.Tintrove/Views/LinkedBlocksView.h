#pragma once

#include "board/Game.CoreKernel.Tintrove/Views/BlockView.h"
#include "kernel/Game.CoreKernel.Tintrove/Grid/Layout.h"

namespace Game::CoreKernel::TintroveCore {

/// Blocks that are glued together. They hang under it and share its body, and a connector lies on every border
/// between two of them.
class LinkedBlocksView final : public Component, public IBlockView {
    ENGINE_TYPE(LinkedBlocksView, Component)

    struct Connector {
        Ref<Entity> Instance;
        bool IsHorizontal = false;
        Ref<BlockView> Partner;
    };

    void Describe(Fields& field) override;

    /// In play, the group moves to its first block.
    void AddBlock(BlockView& block, bool isEditor);
    /// Gives the block a body of its own again.
    void RemoveBlock(BlockView& block);
    void RemoveAll();
    /// Halts it on the cells that its blocks' models have, also in the middle of a drag.
    void StopOnCells(const Layout& layout);
    const std::vector<Ref<BlockView>>& BlockViews() const { return _blockViews; }
    int Count() const { return int(_blockViews.size()); }

    void InstantiateConnectors(const LevelModel& level);
    void ClearConnectors();
    /// Moves the block's connectors under it. They are the caller's from then on.
    std::vector<Connector> HandOverConnectors(BlockView& block);

    void UpdateSorting(const LevelModel& level) override;
    void PushTo(Vec2 target, float maxSpeed) override { Push(*_body, _speedCurve, target, maxSpeed); }
    void Select(Tile center) override;
    void Deselect(Tile center) override;
    std::vector<int> GetModels() const override;
    Vec3 Position() const override { return Owner().Position(); }

protected:
    void OnEnable() override;

private:
    /// A connector in use.
    struct Link {
        Ref<Entity> Instance;
        bool IsHorizontal;
        Ref<BlockView> First;
        Ref<BlockView> Second;
    };

    Entity& PlaceConnector(const LevelModel& level, Tile from, Tile to);

    Ref<Body> _body;
    Curve _speedCurve;
    std::shared_ptr<Sprite> _horizontal;
    std::shared_ptr<Sprite> _vertical;
    Ref<Entity> _template;
    /// From the middle between two cells, at scale 1.
    Vec2 _horizontalStripeOffset;
    Vec2 _verticalStripeOffset;

    std::vector<Ref<BlockView>> _blockViews;
    std::vector<Link> _links;
    std::vector<Ref<Entity>> _freeInstances;
};

} // namespace Game::CoreKernel::TintroveCore
