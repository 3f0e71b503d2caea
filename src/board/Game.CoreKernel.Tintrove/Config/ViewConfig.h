#pragma once

#include "board/Game.CoreKernel.Tintrove/Config/AnimationConfigs.h"
#include "board/Game.CoreKernel.Tintrove/Config/SkinConfig.h"
#include "engine/render/Material.h"
#include "fx/Core.Fly/FlyAnimation.h"

namespace Game::CoreKernel::TintroveCore {

/// The board's templates, sprites, effects, sounds and timings.
class ViewConfig final : public Asset {
    ENGINE_TYPE(ViewConfig, Asset)

    static constexpr std::string_view DefaultAddress = "settings/board/ViewConfig";

    void Describe(Fields& field) override;

    /// The index wraps.
    const SkinConfig& GetSkin(int index) const;
    /// Every template whose instances are pooled.
    std::vector<TemplateReference> Views() const;

    /// By colour.
    std::vector<std::shared_ptr<SkinConfig>> Skins;
    std::shared_ptr<SkinConfig> Shadows;
    /// Drawn behind a held block.
    std::shared_ptr<SkinConfig> Outlines;
    std::shared_ptr<SkinConfig> Freeze;
    /// Of a block at rest, and of a held one.
    std::shared_ptr<Material> BaseBlockMaterial;
    std::shared_ptr<Material> OutlineBlockMaterial;

    std::shared_ptr<Template> LevelView;
    std::shared_ptr<Template> ObstacleCollider;
    TemplateReference BlockView;
    TemplateReference LinkedBlocksView;
    TemplateReference SafeView;
    TemplateReference SafeX2View;
    /// By `ExitDirection`.
    std::vector<TemplateReference> ExitViews;
    TemplateReference CellBack;
    TemplateReference ObstacleCorner;
    TemplateReference ObstacleHorizontal;
    TemplateReference ObstacleVertical;
    TemplateReference FreezeMechanicView;
    TemplateReference LockMechanicView;
    TemplateReference KeyMechanicView;
    TemplateReference GumMechanicView;
    TemplateReference GumEditorMechanicView;
    TemplateReference BombMechanicView;

    /// The top speed of a held block, in world units a second.
    float DragSpeed = 0;
    /// Both of obstacles, before they are scaled with the board.
    float ColliderEdgeRadius = 0.18f;
    float ObstaclesInset = 0.4f;

    ExitBlockAnimationConfig ExitBlockAnimation;
    ExplodeBombAnimationConfig ExplodeBombAnimation;
    HammerAnimationConfig HammerAnimation;
    HoverAnimationConfig HoverAnimation;
    DestroyKeyAnimationConfig DestroyKeyAnimation;
    DestroyLockAnimationConfig DestroyLockAnimation;
    DestroyGumAnimationConfig DestroyGumAnimation;
    LevelCompleteAnimationConfig LevelCompleteAnimation;
    std::shared_ptr<Fly::FlyAnimation> KeyFly;

    /// How much faster than the cells the bursts at an exit grow, on a board with large cells.
    float DestroyEffectSizeModifier = 5;
    TemplateReference EarnEffect;
    std::shared_ptr<Effects::IEffectData> BombExplosionEffect;
    std::shared_ptr<Effects::IEffectData> FreezeDamageEffect;
    std::shared_ptr<Effects::IEffectData> FreezeDestroyEffect;
    std::shared_ptr<Effects::IEffectData> LockDestroyEffect;
    std::shared_ptr<Effects::IEffectData> HorizontalGumEffect;
    std::shared_ptr<Effects::IEffectData> VerticalGumEffect;

    /// For picking a block up, and for letting it go where it is not taken out.
    Audio::AudioReference SwipeSfx;
    Audio::AudioReference DropSfx;
    /// A key reaches a lock that still has chains left.
    Audio::AudioReference LockHitSfx;
    /// Each of the last whole seconds that a bomb shows.
    Audio::AudioReference FuseTickSfx;
    int FuseTickTime = 5;
    Audio::AudioReference FreezeDamageSfx;
    Audio::AudioReference FreezeDestroySfx;

private:
    void DescribeTemplates(Fields& field);
    void DescribeAnimations(Fields& field);
    void DescribeEffects(Fields& field);
};

} // namespace Game::CoreKernel::TintroveCore
