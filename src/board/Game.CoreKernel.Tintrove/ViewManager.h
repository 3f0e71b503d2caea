#pragma once

#include "app/Game.Common/CameraManager.h"
#include "board/Game.CoreKernel.AnimationsGraph/AnimationGraphController.h"
#include "board/Game.CoreKernel.AnimationsGraph/IGraphViewContext.h"
#include "board/Game.CoreKernel.Tintrove/BaseViewManager.h"
#include "fx/Core.Fly/IFlySystem.h"
#include "interfaces/Core.Interface.Haptic/IHapticManager.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/LockFeatureModel.h"
#include "kernel/Game.CoreKernel.Tintrove/ILevelRun.h"
#include "ui/Core.UI/Notices/NoticeController.h"

namespace Game::CoreKernel::TintroveCore {

class FreezeFeatureView;
class KeyFeatureView;
class LockFeatureView;

/// The board of a level that is played: the views, and all that the rules' animations need around them.
class ViewManager final : public BaseViewManager, public IGraphViewContext {
    ENGINE_TYPE(ViewManager, BaseViewManager)

    using BaseViewManager::TryGetView;

    void Inject(Injector& in) override;

    Task<> Initialize(Ref<LevelModel> model) override;
    bool Initalized() const { return _initalized; }

    /// Whether anything is still animating.
    bool IsLockedByAnimation() const { return Animations().GetAnimationsGraph().IsLockedAny(); }
    /// Whether the player must leave the object alone.
    bool IsLockedByAnimation(const ILevelObject* levelObject) const;

    /// Shows that a block or a key has been collected, on the safe and on the mechanics that counted it. `asset` is one
    /// of `AssetKeys`.
    void TryUpdateAssetCollectProgress(IGraphModel& item, std::string_view asset);

    /// The bursts of one row or column of a block that leaves; `order` 0 is the first to meet the exit.
    void CreateBlockDestroyEffect(const BlockModel& block, const ExitModel& exit, int order);
    /// Shows the block's price, rising from a point of the board.
    void CreateEarnEffect(const BlockModel& block, Vec2 center);
    void PlayBombEffect(Vec3 position);
    void PlayFreezeDestroyEffect(Vec3 position);
    std::shared_ptr<Effects::IEffect> PlayLockDestroyEffect(Vec3 position);

    /// A booster's tool, which is kept by `id` for the next time.
    Entity& InstantiateTrick(const std::string& id, const Template& source);
    Task<> ReturnTrick(std::string id, Ref<Entity> instance, float delay);

    /// The safe that opens at the end of a level. `position` is in the parent's space.
    Task<> CreateAnimatedSafe(TemplateReference reference, Vec2 position, Ref<Entity> parent);
    bool SafeLevelEndFlow() const { return bool(_animatedSafe); }
    /// The safe that springs open over the board at a win; null before it is made and after it has gone.
    Ref<Entity> AnimatedSafe() const { return _animatedSafe; }
    void DestroyAnimatedSafe();

    /// By the key of its text.
    void ShowNotice(std::string notice);

    CameraManager& GetCameraManager() const { return *_cameraManager; }
    Component& LevelBehaviour() const override { return GetLevelView(); }
    AnimationGraphController& Animations() const override { return *_animGraphController; }
    EventDispatcher& Dispatcher() const override { return *_dispatcher; }
    Haptic::IHapticManager& HapticManager() const override { return *_hapticManager; }
    Audio::IAudioManager& AudioManager() const override { return *_audioManager; }
    Effects::IEffectsManager& EffectsManager() const override { return *_effectsManager; }
    GraphObjectView* FindView(const IGraphModel& model) const override { return Super::FindView(model); }
    GraphObjectView* CreateView(IGraphModel& model) override { return Super::CreateView(model); }
    void RemoveView(const IGraphModel& model) override { Super::RemoveView(model); }

private:
    bool HasGum() const;
    void ShowCollected(IAssetCollector& collector, IGraphModel& item);
    void ShowFreezeDamage(FreezeFeatureView& view);
    Task<> ProcessKeyFly(Ref<LockFeatureView> lock, Ref<KeyFeatureView> key);
    std::shared_ptr<Effects::IEffect> PlayEffect(const std::shared_ptr<Effects::IEffectData>& effect, Vec3 position,
                                                 float scale = 1, float degrees = 0);

    Ref<AnimationGraphController> _animGraphController;
    Ref<EventDispatcher> _dispatcher;
    Ref<UI::NoticeController> _noticeController;
    Ref<Haptic::IHapticManager> _hapticManager;
    Ref<ILevelRun> _levelRun;
    Ref<CameraManager> _cameraManager;
    Ref<Fly::IFlySystem> _flySystem;

    bool _initalized = false;
    OrderedMap<std::string, Ref<Entity>> _tricksCache;
    Ref<Entity> _animatedSafe;
};

} // namespace Game::CoreKernel::TintroveCore
