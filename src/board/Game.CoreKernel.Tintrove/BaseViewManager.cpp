/*
 * Keeps the views of one level and finds them by their models' IDs, in separate maps for blocks,
 * exits and features. `Initialize` must come first, since creating and placing views needs the
 * level's model and view. The create methods get a view from the creator, set it on the board and
 * register it; `RemoveView` and `RemoveAll` take it out of its map and then release it. Blocks
 * should be created before the features that sit on them, because a feature looks up its block's
 * view.
 */
#include "board/Game.CoreKernel.Tintrove/BaseViewManager.h"

#include "board/Game.CoreKernel.Tintrove/Field/FieldBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneContext.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

// Gives null for an ID that is not in the map.
template <class View>
View* Find(const OrderedMap<int, Ref<View>>& views, int id) {
    const Ref<View>* view = views.Find(id);
    return view ? view->Get() : nullptr;
}

// Refuses a second view for the same model instead of replacing the first, which would then be on
// the board with nothing to find it by.
template <class View>
View& Register(OrderedMap<int, Ref<View>>& views, View& view) {
    if (!views.TryAdd(view.ModelID(), view)) {
        throw ArgumentError("The model {} has a view already", view.ModelID());
    }
    return view;
}

} // namespace

void BaseViewManager::Inject(Injector& in) {
    in(_container);
    in(_viewCreator);
    in(_viewConfig);
    in(_effectsManager);
    in(_audioManager);
}

Task<> BaseViewManager::Initialize(Ref<LevelModel> model) {
    // Skipped for the first level. Later ones hide and destroy the old level's view and renew the
    // creator before the maps are emptied, so no entry of the old level can be found under an ID
    // of the new one.
    if (_levelView) {
        _levelView->Owner().SetActive(false);
        _levelView->Owner().Destroy();
        _viewCreator->Renew();
    }
    _levelModel = model;
    _blockViews.clear();
    _exitViews.clear();
    _featureViews.clear();
    _linkedBlocksList.clear();

    Entity& level = Require(_viewConfig->LevelView).Instantiate();
    // Dependencies go into the whole tree before the level view is initialized, so that it can use
    // them.
    InjectTree(*_container, level);
    _levelView = level.GetComponent<LevelView>();
    _levelView->Initialize(*model);
    co_return;
}

void BaseViewManager::UpdateFieldView(bool isEditor) {
    _levelView->UpdateLayout({_levelModel->Width(), _levelModel->Height()});
    // The editor gets the floor without the walls.
    if (!isEditor) {
        Field().BuildWalls();
    }
    Field().BuildFloor();
}

void BaseViewManager::UpdateObstaclesView(bool isEditor) {
    Field().BuildObstacles(!isEditor);
}

BlockView& BaseViewManager::CreateBlockView(const BlockModel& block, bool isEditor, bool active) {
    BlockView& view = _viewCreator->CreateBlockView(block);
    PlaceOnBoard(view.Owner(), GetLayout().TileToPixel(block.Position()), BlockScale());
    view.Owner().SetActive(active);
    if (isEditor) {
        // A block in the editor loses its body and all its colliders, those on inactive children
        // included, and so takes no part in physics.
        view.RemoveBody();
        for (const auto& collider : view.Owner().GetComponentsInChildren<BoxCollider>(Search::IncludeInactive)) {
            collider->DestroyImmediately();
        }
    } else {
        // Comes after `PlaceOnBoard`, which has set the scale that the view is told about here.
        view.Reset();
        view.OnScaleUpdated();
    }
    if (auto* safe = dynamic_cast<SafeView*>(&view)) {
        safe->UpdateCounter(_levelModel->Layer());
    }
    return Register(_blockViews, view);
}

ExitView& BaseViewManager::CreateExitView(const ExitModel& exit, bool active) {
    ExitView& view = _viewCreator->CreateExitView(*_levelModel, exit);
    PlaceOnBoard(view.Owner(), GetLayout().TileToPixel(exit.Data().Position()), 1);
    view.Owner().SetActive(active);
    // Must follow `PlaceOnBoard`, which would otherwise overwrite the adjusted position.
    view.AdjustPosition(*_levelModel, exit, *_levelView);
    return Register(_exitViews, view);
}

FeatureView& BaseViewManager::CreateFeatureView(IFeature& feature, bool isEditor) {
    FeatureView& view = _viewCreator->CreateFeatureView(feature, isEditor);
    view.Initialize(feature);
    const auto* slave = dynamic_cast<IFeatureSlave*>(&feature);
    const bool hasOwner = slave && _levelModel->Layer().HasBlock(slave->OwnerID());
    // A feature is placed only if its owner is on the layer and already has a view. Otherwise, as
    // for one that belongs to no block, it is registered without being placed or tied to a block
    // here.
    if (BlockView* block = hasOwner ? Find(_blockViews, slave->OwnerID()) : nullptr) {
        PlaceOnBoard(view.Owner(), block->Position(), BlockScale());
        if (auto* onBlock = dynamic_cast<IBlockFeatureView*>(&view)) {
            onBlock->Initialize(*block);
        }
        if (auto* edited = dynamic_cast<IEditorUpdatableFeatureView*>(&view); edited && isEditor) {
            edited->OnEditorStart();
        }
    }
    return Register(_featureViews, view);
}

// Picks the create method by the model's type, always for play and not for the editor. A model
// that is no block, exit or feature gives null.
GraphObjectView* BaseViewManager::CreateView(IGraphModel& model) {
    if (const auto* block = dynamic_cast<BlockModel*>(&model)) {
        return &CreateBlockView(*block, false);
    }
    if (const auto* exit = dynamic_cast<ExitModel*>(&model)) {
        return &CreateExitView(*exit);
    }
    auto* feature = dynamic_cast<IFeature*>(&model);
    return feature ? &CreateFeatureView(*feature, false) : nullptr;
}

void BaseViewManager::RemoveView(const IGraphModel& model) {
    GraphObjectView* view = FindView(model);
    // A model without a view is ignored, so an animation that is cut short may remove one that is
    // already gone.
    if (!view) {
        return;
    }
    if (Is<BlockView>(*view)) {
        _blockViews.erase(model.ID());
    } else if (Is<ExitView>(*view)) {
        _exitViews.erase(model.ID());
    } else {
        _featureViews.erase(model.ID());
    }
    Release(*view);
}

void BaseViewManager::RemoveAll() {
    // Groups are removed before the blocks they link are released.
    RemoveGroups();
    const auto releaseAll = [this](auto& views) {
        // Each map is emptied before its views are released, so the loop runs over a separate copy
        // that no change to the member can disturb.
        for (const auto& [id, view] : std::exchange(views, {})) {
            Release(*view);
        }
    };
    releaseAll(_blockViews);
    releaseAll(_exitViews);
    releaseAll(_featureViews);
}

// The model's type chooses the map and the ID the entry, so a block and an exit that share an ID
// are not confused.
GraphObjectView* BaseViewManager::FindView(const IGraphModel& model) const {
    if (dynamic_cast<const BlockModel*>(&model)) {
        return Find(_blockViews, model.ID());
    }
    if (dynamic_cast<const ExitModel*>(&model)) {
        return Find(_exitViews, model.ID());
    }
    return dynamic_cast<const IFeature*>(&model) ? TryGetFeatureView(model.ID()) : nullptr;
}

FeatureView* BaseViewManager::TryGetFeatureView(int id) const {
    return Find(_featureViews, id);
}

// Made anew for each call, and so built from the level that is current at that moment.
FieldBuilder BaseViewManager::Field() const {
    return {*_levelModel, *_levelView, *_viewCreator, *_viewConfig};
}

void BaseViewManager::PlaceOnBoard(Entity& view, Vec2 position, float scale) const {
    view.SetParent(&_levelView->Root());
    // Position and scale are set after the parent, so that attaching the view cannot alter them.
    view.SetPosition(Vec3(position, 0));
    view.SetLocalScale(scale);
}

void BaseViewManager::Release(GraphObjectView& view) const {
    // Exits are destroyed outright, while blocks and features go back to the creator under their
    // asset.
    if (Is<ExitView>(view)) {
        view.Owner().Destroy();
        return;
    }
    if (auto* block = dynamic_cast<BlockView*>(&view)) {
        // Whatever waits for the block to leave must go on, even if its animation was cut short.
        block->IsDestroying = true;
        // The block leaves its group before its entity is handed back, or the group would go on
        // holding a view that has been given up.
        if (LinkedBlocksView* group = GroupOf(*block)) {
            group->RemoveBlock(*block);
        }
    }
    _viewCreator->Release(view.GetAsset(), view.Owner());
}

} // namespace Game::CoreKernel::TintroveCore
