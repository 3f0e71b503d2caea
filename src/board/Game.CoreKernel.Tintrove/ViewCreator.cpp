/*
 * Hands out entities from pools keyed by template GUID and sets up the views on them. Initialize
 * has to finish first, because GetInstance throws for a key that has no pool. The Create methods
 * take an idle instance or a new one through GetInstance, and Release puts it back, switched off
 * and with its transform reset. Renew and Dispose destroy idle instances only; those in use stay
 * with their holders.
 */
#include "board/Game.CoreKernel.Tintrove/ViewCreator.h"

#include "engine/tween/Tween.h"
#include "foundation/Core.Common/Extensions/EntityExtensions.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/BombFeatureModel.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/FreezeFeatureModel.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/GumFeatureModel.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/LockFeatureModel.h"

namespace Game::CoreKernel::TintroveCore {

void ViewCreator::Inject(Injector& in) {
    in(_viewConfig);
    in(_gameplayConfig);
}

void ViewCreator::Dispose() {
    // Must come before the clear, since the pools hold the list of idle instances to destroy.
    Renew();
    _pools.clear();
}

Task<> ViewCreator::Initialize(std::vector<TemplateReference> assets) {
    std::ranges::copy(_viewConfig->Views(), std::back_inserter(assets));
    co_await NextPhase(Phase::Routines);
    // Works on a copy, so a failing Load leaves the pools untouched. The copy is taken after the
    // wait and moved back without another one, so no release in between is lost. Pools that exist
    // already keep their idle instances.
    auto pools = _pools;
    for (const TemplateReference& asset : assets) {
        pools.TryAdd(asset.Guid(), {asset.Load()});
    }
    _pools = std::move(pools);
}

void ViewCreator::Renew() {
    for (auto& [key, pool] : _pools) {
        // The list is emptied but the pool keeps its source, so the next request instantiates
        // again. An idle instance may have been destroyed elsewhere, hence the test.
        for (const Ref<Entity>& instance : std::exchange(pool.Idle, {})) {
            if (instance) {
                instance->Destroy();
            }
        }
    }
}

Entity& ViewCreator::GetInstance(const std::string& key) {
    InstancePool* pool = _pools.Find(key);
    if (!pool) {
        throw StateError("CreateInstance {}", key);
    }
    if (pool->Idle.empty()) {
        return pool->Source->Instantiate();
    }
    Entity& instance = *pool->Idle.back();
    pool->Idle.pop_back();
    instance.SetActive(true);
    return instance;
}

bool ViewCreator::Release(const std::string& key, Entity& instance) {
    instance.SetActive(false);
    InstancePool* pool = _pools.Find(key);
    if (!pool) {
        instance.SetName("Released");
        return false;
    }
    // An instance listed twice would be handed to two users at once.
    if (std::ranges::count(pool->Idle, Ref(&instance)) > 0) {
        throw StateError("{} is in its pool already", instance.Name());
    }
    // A flight that is a frame from its end would move the instance of its next user.
    Tween::KillOf(&instance);
    pool->Idle.emplace_back(ResetTransform(instance));
    return true;
}

std::string ViewCreator::TryGetName(const std::string& key) const {
    const InstancePool* pool = _pools.Find(key);
    return pool ? pool->Source->Name() : key;
}

BlockView& ViewCreator::CreateBlockView(const BlockModel& block) {
    const auto* safe = dynamic_cast<const SafeModel*>(&block);
    const TemplateReference& reference =
        safe ? (safe->X2() ? _viewConfig->SafeX2View : _viewConfig->SafeView) : _viewConfig->BlockView;
    BlockView& view = Create<BlockView>(reference);
    // The asset is the key of the pool the view came from, which Release needs to take it back.
    view.SetAsset(reference.Guid());
    view.SetModelID(block.ID());
    view.SetSkinAndFigure(*_gameplayConfig, *_viewConfig, block);
    view.UpdateSorting(block.Position());
    return view;
}

ExitView& ViewCreator::CreateExitView(const LevelModel& level, const ExitModel& exit) {
    // The templates are picked by the number of the direction, so their order in the settings must
    // follow ExitDirection.
    ExitView& view = Create<ExitView>(At(_viewConfig->ExitViews, int(exit.Direction())));
    view.SetModelID(exit.ID());
    view.UpdateView(level, exit);
    return view;
}

FeatureView& ViewCreator::CreateFeatureView(const IFeature& feature, bool isEditor) {
    const auto [reference, kind] = TemplateOf(feature, isEditor);
    FeatureView& view = Create<FeatureView>(reference);
    view.SetAsset(reference.Guid());
    view.SetModelID(feature.ID());
    // A key feature with the ID 7 is named "Mechanic_Key[7]".
    view.Owner().SetName(fmt::format("Mechanic_{}[{}]", kind, feature.ID()));
    return view;
}

// A new mechanic needs a case here, or CreateFeatureView throws for it. The words are literals, so
// the returned view of them stays valid. Only gum has a separate template for the editor.
std::pair<TemplateReference, std::string_view> ViewCreator::TemplateOf(const IFeature& feature, bool isEditor) const {
    const Object& model = *AsObject(&feature);
    if (Is<FreezeFeatureModel>(model)) {
        return {_viewConfig->FreezeMechanicView, "Freeze"};
    }
    if (Is<LockFeatureModel>(model)) {
        return {_viewConfig->LockMechanicView, "Lock"};
    }
    if (Is<KeyFeatureModel>(model)) {
        return {_viewConfig->KeyMechanicView, "Key"};
    }
    if (Is<GumFeatureModel>(model)) {
        return {isEditor ? _viewConfig->GumEditorMechanicView : _viewConfig->GumMechanicView, "Gum"};
    }
    if (Is<BombFeatureModel>(model)) {
        return {_viewConfig->BombMechanicView, "Bomb"};
    }
    throw RangeError("feature");
}

} // namespace Game::CoreKernel::TintroveCore
