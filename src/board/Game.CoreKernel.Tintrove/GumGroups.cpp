// The half of the view registry that keeps glued blocks in groups.

#include "board/Game.CoreKernel.Tintrove/BaseViewManager.h"

namespace Game::CoreKernel::TintroveCore {

// The first of the pair is what moves: the group if the block is in one, otherwise the block
// itself. The second is the block's own view. Both are null when it has no view.
BaseViewManager::BlockViews BaseViewManager::TryGetBlockView(const BlockModel& block) const {
    auto* view = TryGetView<BlockView>(block);
    IBlockView* group = view ? GroupOf(*view) : nullptr;
    return {group ? group : view, view};
}

void BaseViewManager::LinkBlocks(bool isEditor) {
    // Old groups go first, so that no block is still in one when the new groups take it in.
    RemoveGroups();
    BlockList glued;
    for (const auto& [id, block] : _levelModel->Layer().Blocks()) {
        if (auto* view = TryGetView<BlockView>(*block); view && block->HasFeature<GumFeatureModel>()) {
            glued.emplace_back(view);
        }
    }
    // A glued block without partners is a component of one and gets a group here too, unlike in
    // RemoveLinkedBlock.
    for (const BlockList& component : FindConnectedComponents(glued)) {
        CreateGroup(component, isEditor);
    }
}

void BaseViewManager::RemoveLinkedBlock(const GumFeatureView& gum) {
    LinkedBlocksView* group = gum.Block() ? GroupOf(*gum.Block()) : nullptr;
    if (!group) {
        return;
    }
    // A bomb can break up a group that is being dragged, and nothing else would put the pieces back on their cells.
    group->StopOnCells(GetLayout());
    // The block has to leave before the search, which covers only what the group still holds. If B
    // leaves a chain A-B-C-D, the components are A and C-D: A ends up without a group and C-D gets
    // a new one.
    Leave(*group, *gum.Block());
    const std::vector<BlockList> components = FindConnectedComponents(group->BlockViews());
    // The rest still hangs together, so the group stays as it is, even with a single block in it.
    if (components.size() == 1) {
        return;
    }
    // The components are lists of their own, so they outlive the group that is taken apart here.
    RemoveGroup(*group);
    for (const BlockList& component : components) {
        if (component.size() > 1) {
            CreateGroup(component, false);
        }
    }
}

void BaseViewManager::UpdateGumConnectors(const IBlockView* block) {
    for (const Ref<LinkedBlocksView>& group : _linkedBlocksList) {
        // Null stands for all groups. A block that is not a group matches none of them.
        if (!block || group == block) {
            group->InstantiateConnectors(*_levelModel);
        }
    }
}

LinkedBlocksView* BaseViewManager::GroupOf(const BlockView& block) const {
    // Membership is read from the entity tree and stored nowhere else in this half, so a block
    // belongs to a group just as long as it sits below it.
    return block.Owner().GetComponentInParents<LinkedBlocksView>();
}

void BaseViewManager::CreateGroup(const BlockList& blocks, bool isEditor) {
    LinkedBlocksView& group = _viewCreator->CreateLinkedBlockView();
    group.Owner().SetParent(&_levelView->Root());
    _linkedBlocksList.emplace_back(group);
    for (const Ref<BlockView>& block : blocks) {
        group.AddBlock(*block, isEditor);
    }
}

void BaseViewManager::RemoveGroup(LinkedBlocksView& group) {
    // The blocks are taken out before the group's entity goes back to the pool, because Release
    // switches that entity off. The key must be that of the template from which
    // CreateLinkedBlockView made it.
    group.RemoveAll();
    std::erase(_linkedBlocksList, &group);
    _viewCreator->Release(_viewConfig->LinkedBlocksView.Guid(), group.Owner());
}

void BaseViewManager::RemoveGroups() {
    while (!_linkedBlocksList.empty()) {
        RemoveGroup(*_linkedBlocksList.back());
    }
}

void BaseViewManager::Leave(LinkedBlocksView& group, BlockView& block) {
    group.RemoveBlock(block);
    // Each connector gets a task of its own, which no longer needs the group and destroys the
    // connector at the end.
    for (const LinkedBlocksView::Connector& connector : group.HandOverConnectors(block)) {
        PlayGumEffect(block, connector).Forget();
    }
}

// Goes through the model: from the block to its gum feature, and from the connected features to
// their owners. Owners that have left the layer are skipped, and a block without gum has no
// partners.
BaseViewManager::BlockList BaseViewManager::PartnersOf(const BlockView& block) const {
    const LayerModel& layer = _levelModel->Layer();
    const auto model = layer.TryGetBlock(block.ModelID());
    const auto gum = model ? model->GetFeature<GumFeatureModel>() : nullptr;
    if (!gum) {
        return {};
    }
    BlockList partners;
    for (const auto& other : gum->Connected()) {
        if (const auto owner = layer.TryGetBlock(other->OwnerID())) {
            partners.emplace_back(TryGetView<BlockView>(*owner));
        }
    }
    return partners;
}

std::vector<BaseViewManager::BlockList> BaseViewManager::FindConnectedComponents(const BlockList& blocks) const {
    std::vector<BlockList> components;
    BlockList unvisited = blocks;
    while (!unvisited.empty()) {
        BlockList& component = components.emplace_back(1, unvisited.front());
        unvisited.erase(unvisited.begin());
        // Walks by index because the list grows during the loop. Erasing from `unvisited` also
        // tells whether the partner was still free, so each block lands in one component, and
        // partners outside `blocks` are ignored.
        for (std::size_t next = 0; next < component.size(); ++next) {
            for (const Ref<BlockView>& partner : PartnersOf(*component[next])) {
                if (std::erase(unvisited, partner) > 0) {
                    component.push_back(partner);
                }
            }
        }
    }
    return components;
}

/// The connector holds until one of its two blocks begins to leave.
Task<> BaseViewManager::PlayGumEffect(Ref<BlockView> block, LinkedBlocksView::Connector connector) {
    const auto holds = [&] {
        return connector.Instance && block && connector.Partner && !block->IsDestroying &&
               !connector.Partner->IsDestroying;
    };
    // The first test waits for LateUpdate, so it sees blocks that were marked as destroying
    // earlier in the frame.
    co_await NextPhase(Phase::LateUpdate);
    if (holds()) {
        co_await While(holds);
    }
    // The connector itself may have gone during the wait, and then there is neither effect nor
    // sound.
    if (connector.Instance) {
        _effectsManager->Play(connector.IsHorizontal ? _viewConfig->HorizontalGumEffect
                                                     : _viewConfig->VerticalGumEffect,
                              {connector.Instance->Position(), {}, Vec3(BlockScale())});
        _audioManager->PlaySound(_viewConfig->DestroyGumAnimation.Sfx);
        connector.Instance->Destroy();
    }
}

} // namespace Game::CoreKernel::TintroveCore
