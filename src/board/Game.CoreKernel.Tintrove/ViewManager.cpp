/*
 * Shows what happens to the board during play: blocks leaving through exits, keys flying to locks,
 * damage to frozen blocks. Initialize has to finish first; it builds on the base class and then
 * hands this manager to the animation graph controller. A collected item enters through
 * TryUpdateAssetCollectProgress, which passes each share on to ShowCollected, and from there
 * either a key flight starts or a counter changes at once. Effects are started through PlayEffect,
 * which binds them to the cancellation token of the level run.
 */
#include "board/Game.CoreKernel.Tintrove/ViewManager.h"

#include "board/Game.CoreKernel.Tintrove/Features/FreezeFeatureView.h"
#include "board/Game.CoreKernel.Tintrove/Features/KeyFeatureView.h"
#include "board/Game.CoreKernel.Tintrove/Features/LockFeatureView.h"
#include "board/Game.CoreKernel.Tintrove/Views/EarnEffect.h"
#include "ui/Core.UI/Notices/TextNotice.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

constexpr int WarmGumEffects = 5;

/// The parts of a block that meet an exit together, as rows or columns counted from that exit.
std::vector<Vec2> BandOf(const BlockView& view, ExitDirection direction, int order) {
    const bool rows = direction == ExitDirection::Top || direction == ExitDirection::Bottom;
    const bool fromEnd = direction == ExitDirection::Right || direction == ExitDirection::Bottom;
    // `order` counts from the exit, while the parts are stored row by row. For a block 3 high at a
    // bottom exit, order 0 is row 2 and order 2 is row 0. Order 3 gives -1, and the loop below
    // then returns no positions.
    const int band = fromEnd ? (rows ? view.CalculateHeight() : view.CalculateWidth()) - 1 - order : order;
    std::vector<Vec2> positions;
    for (int i = 0; i < BlockView::Side && band >= 0; ++i) {
        const Entity& part = *At(view.Parts(), rows ? band * BlockView::Side + i : i * BlockView::Side + band);
        // Inactive parts are the gaps in the block's figure.
        if (part.IsActiveSelf()) {
            positions.emplace_back(part.Position());
        }
    }
    return positions;
}

// Keeps the coordinate that runs along the exit and replaces the other one with the border's.
Vec2 OntoBorder(Vec2 point, const Rect& border, ExitDirection direction) {
    switch (direction) {
    case ExitDirection::Top: return {point.x, border.Max().y};
    case ExitDirection::Right: return {border.Max().x, point.y};
    case ExitDirection::Bottom: return {point.x, border.y};
    default: return {border.x, point.y};
    }
}

} // namespace

void ViewManager::Inject(Injector& in) {
    Super::Inject(in);
    in(_animGraphController);
    in(_dispatcher);
    in(_noticeController);
    in(_hapticManager);
    in(_levelRun);
    in(_cameraManager);
    in(_flySystem);
}

Task<> ViewManager::Initialize(Ref<LevelModel> model) {
    co_await Super::Initialize(model);
    // Only levels with gum pay for the warming, which is done before play so that the first
    // connectors to break find their effects ready.
    if (HasGum()) {
        const CancellationToken token = _levelRun->GetCancellationToken();
        co_await _effectsManager->Warm(GetViewConfig().HorizontalGumEffect, WarmGumEffects, token);
        co_await _effectsManager->Warm(GetViewConfig().VerticalGumEffect, WarmGumEffects, token);
    }
    _animGraphController->Initialize(*this);
    // Set last, so it stays false while the steps above are waiting or if one of them throws.
    _initalized = true;
}

bool ViewManager::IsLockedByAnimation(const ILevelObject* levelObject) const {
    return Animations().GetAnimationsGraph().IsLocked(AsObject(levelObject));
}

void ViewManager::TryUpdateAssetCollectProgress(IGraphModel& item, std::string_view asset) {
    const LayerModel& layer = GetLevelModel().Layer();
    // Only a block changes the counter of a safe; for other items the lookup is skipped.
    if (const auto safe = dynamic_cast<BlockModel*>(&item) ? layer.TryGetSafe() : nullptr) {
        if (auto* view = TryGetView<SafeView>(*safe)) {
            view->UpdateCounter(layer);
        }
    }
    std::vector<AssetProgressModel> shares;
    layer.GetCollectAssetProgress().TryGetCollectProgressModel(asset, item, shares);
    for (const AssetProgressModel& share : shares) {
        ShowCollected(*share.AssetCollector, item);
    }
    // Comes after the loop, which may have sent the key on a flight. A key in flight is marked by
    // ProcessKeyFly when it ends, and one that no lock took can go now.
    if (auto* key = TryGetView<KeyFeatureView>(item); key && !key->IsFlying()) {
        key->ReadyToDestroy = true;
    }
}

void ViewManager::CreateBlockDestroyEffect(const BlockModel& block, const ExitModel& exit, int order) {
    const auto* view = TryGetView<BlockView>(block);
    if (!view) {
        return;
    }
    const ViewConfig& config = GetViewConfig();
    const ExitDirection direction = exit.Direction();
    const float growth = GetLevelModel().SizeModifier() - 1;
    // Only growth above normal size is weighted by the setting. With a setting of 0.5, a size
    // modifier of 1.2 gives 0.2 * 0.5 + 1 = 1.1, while 0.8 gives -0.2 + 1 = 0.8. Right exits start
    // from BASE_SCALE instead of 1.
    const float scale = growth * (growth > 0 ? config.DestroyEffectSizeModifier : 1) +
                        (direction == ExitDirection::Right ? BASE_SCALE : 1);

    std::vector<Vec2> positions = BandOf(*view, direction, order);
    for (Vec2& position : positions) {
        position = OntoBorder(position, GetLevelView().InnerBorderRect(), direction);
        // Each step in the direction's number turns the effect by another quarter clockwise, so
        // this depends on the numbering of ExitDirection.
        PlayEffect(config.GetSkin(block.Data().Skin()).DestroyEffect(), {position, 0}, scale, -90 * float(direction));
    }
    // The price is shown once per block, with the first band. The positions are on the border by
    // now, so the effect starts midway between the outer two, or at the block's centre if the band
    // was empty.
    if (order == 0) {
        CreateEarnEffect(block, positions.empty() ? view->GetWorldBounds().Center()
                                                  : (positions.front() + positions.back()) / 2.0f);
    }
}

void ViewManager::CreateEarnEffect(const BlockModel& block, Vec2 center) {
    // This effect lives in UI space, so the world position is converted first.
    PlayEffect(std::make_shared<EarnEffectData>(GetViewConfig().EarnEffect.Guid(), block.Price()),
               _cameraManager->WorldToUIPos({center, 0}));
}

void ViewManager::PlayBombEffect(Vec3 position) {
    PlayEffect(GetViewConfig().BombExplosionEffect, position);
}

void ViewManager::PlayFreezeDestroyEffect(Vec3 position) {
    PlayEffect(GetViewConfig().FreezeDestroyEffect, position, GetLevelModel().SizeModifier());
    _audioManager->PlaySound(GetViewConfig().FreezeDestroySfx);
}

std::shared_ptr<Effects::IEffect> ViewManager::PlayLockDestroyEffect(Vec3 position) {
    return PlayEffect(GetViewConfig().LockDestroyEffect, position, BlockScale());
}

Entity& ViewManager::InstantiateTrick(const std::string& id, const Template& source) {
    // The instance is taken out of the cache, so a second request before its return gets a new
    // one. An unknown ID leaves an empty entry and also leads to a new instance.
    const Ref<Entity> idle = std::exchange(_tricksCache[id], nullptr);
    if (!idle) {
        return source.Instantiate();
    }
    idle->SetActive(true);
    return *idle;
}

// The arguments are held by value because the task outlives the call. The instance may be
// destroyed during the delay, so it is tested afterwards.
Task<> ViewManager::ReturnTrick(std::string id, Ref<Entity> instance, float delay) {
    co_await Delay(delay);
    if (instance) {
        instance->SetActive(false);
        _tricksCache.Set(id, instance);
    }
}

Task<> ViewManager::CreateAnimatedSafe(TemplateReference reference, Vec2 position, Ref<Entity> parent) {
    _animatedSafe = co_await InstantiateAsync(reference.Guid(), parent);
    _animatedSafe->GetRect().SetAnchoredPosition(position);
}

void ViewManager::DestroyAnimatedSafe() {
    // Clearing the field in the same step makes a second call do nothing.
    if (const Ref<Entity> safe = std::exchange(_animatedSafe, nullptr)) {
        safe->Destroy();
    }
}

void ViewManager::ShowNotice(std::string notice) {
    _noticeController->Show<UI::TextNoticeModel>(Localization::LocalizationText(std::move(notice)));
}

bool ViewManager::HasGum() const {
    // Looks through the data of all layers, so gum that is not in the current layer counts too.
    return std::ranges::any_of(GetLevelModel().GetLevelData().Layers, [](const auto& layer) {
        return std::ranges::any_of(Require(layer).Features, [](const auto& data) { return Is<GumFeatureData>(*data); });
    });
}

void ViewManager::ShowCollected(IAssetCollector& collector, IGraphModel& item) {
    // Locks must be tested first, because a lock view is an IUpdatableFeatureView as well and
    // would otherwise be counted at once. Its number waits for the key to land.
    if (auto* lock = TryGetView<LockFeatureView>(collector)) {
        if (auto* key = TryGetView<KeyFeatureView>(item)) {
            ProcessKeyFly(lock, key).Forget();
        }
    } else if (auto* view = TryGetView<IUpdatableFeatureView>(collector)) {
        view->OnCounted();
        if (auto* freeze = dynamic_cast<FreezeFeatureView*>(view)) {
            ShowFreezeDamage(*freeze);
        }
    }
}

void ViewManager::ShowFreezeDamage(FreezeFeatureView& view) {
    // No damage is shown once the block has left the layer or the last charge is gone.
    if (!view.Block() || !GetLevelModel().Layer().HasBlock(view.Model().OwnerID()) || view.Model().Charges() == 0) {
        return;
    }
    for (const Vec3& position : view.Block()->ActivePartPositions()) {
        PlayEffect(GetViewConfig().FreezeDamageEffect, position, GetLevelModel().SizeModifier());
        _audioManager->PlaySound(GetViewConfig().FreezeDamageSfx);
    }
    view.OnDamage();
}

Task<> ViewManager::ProcessKeyFly(Ref<LockFeatureView> lock, Ref<KeyFeatureView> key) {
    key->PrepareToFly();
    try {
        Entity& projectile = key->Key().Owner();
        co_await _flySystem->Play(projectile, lock->Counter().Position(), Require(GetViewConfig().KeyFly).Processors(),
                                  0);
    } catch (...) {
        // A flight that fails or is cancelled does not end the task, so the lock is still counted
        // down and the key released.
        Log::UnlessCancelled();
    }
    // Either view may have been destroyed during the flight.
    if (!lock || !key) {
        co_return;
    }
    --lock->VisualCount;
    lock->OnCounted();
    // With two keys missing, the first landing leaves 1 and plays the hit. The second leaves 0 and
    // plays none.
    if (lock->VisualCount > 0) {
        lock->OnDamage();
        _audioManager->PlaySound(GetViewConfig().LockHitSfx);
    }
    key->ReadyToDestroy = true;
}

std::shared_ptr<Effects::IEffect> ViewManager::PlayEffect(const std::shared_ptr<Effects::IEffectData>& effect,
                                                          Vec3 position, float scale, float degrees) {
    // The angle turns around the z axis, in the plane of the board, and the scale is the same on
    // all axes.
    return _effectsManager->Play(effect, {position, FromEulerDegrees({0, 0, degrees}), Vec3(scale)}, true,
                                 _levelRun->GetCancellationToken());
}

} // namespace Game::CoreKernel::TintroveCore
