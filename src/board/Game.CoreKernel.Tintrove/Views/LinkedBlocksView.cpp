/*
 * Moves a group of glued blocks as one, by hanging them under a single body and laying a sprite on
 * the borders where two of them meet. Blocks join through AddBlock, and InstantiateConnectors then
 * works out the borders from the tiles that the level's model gives those blocks. RemoveBlock
 * leaves the connectors as they are, while RemoveAll clears them first. Connectors that are
 * cleared go to a pool, from which the next build takes them.
 */
#include "board/Game.CoreKernel.Tintrove/Views/LinkedBlocksView.h"

#include "kernel/Game.CoreKernel.Tintrove/Models/LevelModel.h"

namespace Game::CoreKernel::TintroveCore {

void LinkedBlocksView::Describe(Fields& field) {
    field("_body", _body);
    field("_speedCurve", _speedCurve);
    field("_horizontal", _horizontal);
    field("_vertical", _vertical);
    field("_template", _template);
    field("_horizontalStripeOffset", _horizontalStripeOffset);
    field("_verticalStripeOffset", _verticalStripeOffset);
    Super::Describe(field);
}

void LinkedBlocksView::AddBlock(BlockView& block, bool isEditor) {
    if (_blockViews.empty() && !isEditor) {
        // This comes before the block is parented, since moving the owner afterwards would carry
        // the block along with it.
        Owner().SetPosition(block.Position());
    }
    block.Owner().SetParent(&Owner(), true);
    block.RemoveBody();
    _blockViews.emplace_back(block);
}

void LinkedBlocksView::RemoveBlock(BlockView& block) {
    std::erase(_blockViews, &block);
    block.Owner().SetParent(Owner().Parent(), true);
    block.Reset();
}

void LinkedBlocksView::RemoveAll() {
    ClearConnectors();
    // Walks a copy, because RemoveBlock erases from _blockViews and would break the iteration.
    for (const Ref<BlockView>& block : std::vector(_blockViews)) {
        RemoveBlock(*block);
    }
}

// Needs at least one block. The first one is the anchor: with the group at x 3, that block at x 2
// and its cell at x 5, the group goes to 5 + (3 - 2) = 6, which puts the block exactly on 5.
void LinkedBlocksView::StopOnCells(const Layout& layout) {
    const BlockView& first = *At(_blockViews, 0);
    Owner().SetPosition(layout.TileToPixel(first.Model().Position()) + Vec2(Position() - first.Position()));
    _body->SetVelocity({});
}

void LinkedBlocksView::InstantiateConnectors(const LevelModel& level) {
    ClearConnectors();
    // Maps each tile to the view that covers it. A block that the layer no longer holds adds no
    // tiles, and so gets no connectors.
    OrderedMap<Tile, Ref<BlockView>> members;
    for (const Ref<BlockView>& view : _blockViews) {
        if (const auto block = level.Layer().TryGetBlock(view->ModelID())) {
            for (const Tile& tile : block->IterateAllBlockTiles(level.Config())) {
                members.Set(tile, view);
            }
        }
    }
    for (const auto& [tile, member] : members) {
        // Looking only two ways finds each border once.
        for (const Tile& neighbor : {tile.Add({0, 1}), tile.Add({1, 0})}) {
            // Tiles of the same block need no connector. Two blocks that touch along two tiles get
            // two, one for each pair.
            if (const auto* other = members.Find(neighbor); other && *other != member) {
                _links.push_back({PlaceConnector(level, tile, neighbor), tile.Y == neighbor.Y, member, *other});
            }
        }
    }
}

void LinkedBlocksView::ClearConnectors() {
    // The exchange empties _links before the loop, so no link still names an instance that is back
    // in the pool.
    for (const Link& link : std::exchange(_links, {})) {
        link.Instance->SetActive(false);
        _freeInstances.push_back(link.Instance);
    }
}

std::vector<LinkedBlocksView::Connector> LinkedBlocksView::HandOverConnectors(BlockView& block) {
    std::vector<Connector> connectors;
    // _links starts empty here and takes back the links that don't touch the block. The others
    // leave without entering _freeInstances, so the pool can't hand them out again.
    for (const Link& link : std::exchange(_links, {})) {
        if (link.First == &block || link.Second == &block) {
            link.Instance->SetParent(&block.Owner(), true);
            connectors.push_back({link.Instance, link.IsHorizontal, link.First == &block ? link.Second : link.First});
        } else {
            _links.push_back(link);
        }
    }
    return connectors;
}

void LinkedBlocksView::UpdateSorting(const LevelModel& level) {
    for (const Ref<BlockView>& block : _blockViews) {
        block->UpdateSorting(level);
    }
}

void LinkedBlocksView::Select(Tile center) {
    _body->SetType(BodyType::Dynamic);
    for (const Ref<BlockView>& block : _blockViews) {
        block->Select(center);
    }
}

void LinkedBlocksView::Deselect(Tile center) {
    _body->SetVelocity({});
    _body->SetType(BodyType::Static);
    for (const Ref<BlockView>& block : _blockViews) {
        block->Deselect(center);
    }
}

std::vector<int> LinkedBlocksView::GetModels() const {
    std::vector<int> ids;
    for (const Ref<BlockView>& block : _blockViews) {
        ids.push_back(block->ModelID());
    }
    return ids;
}

void LinkedBlocksView::OnEnable() {
    _body->SetType(BodyType::Static);
    _blockViews.clear();
}

Entity& LinkedBlocksView::PlaceConnector(const LevelModel& level, Tile from, Tile to) {
    // Clones the template only when the pool has run dry, so the pool grows to the largest number
    // of connectors in use at once.
    if (_freeInstances.empty()) {
        _freeInstances.emplace_back(_template->Clone(&Owner()));
    }
    Entity& connector = *_freeInstances.back();
    _freeInstances.pop_back();

    // Tiles (1, 1) and (2, 1) share a row, so they take the horizontal sprite and offset. The
    // offset is scaled like the sprite, which keeps the two aligned at any cell size.
    const bool horizontal = from.Y == to.Y;
    const float scale = level.SizeModifier() * LevelModel::SCALE;
    const Vec2 middle = (level.GetLayout().TileToVector(from) + level.GetLayout().TileToVector(to)) / 2.0f;
    connector.SetActive(true);
    connector.SetPosition(middle + scale * (horizontal ? _horizontalStripeOffset : _verticalStripeOffset));
    connector.SetLocalScale(scale);
    Require(connector.GetComponent<SpriteRenderer>()).SetSprite(horizontal ? _horizontal : _vertical);
    return connector;
}

} // namespace Game::CoreKernel::TintroveCore
