/*
 * Loads the board's settings by key, and gives out skins by colour and the list of templates to
 * pool. `Describe` takes the plain values itself and passes the same visitor on to three helpers
 * for templates, animations and effects. A new setting needs a line in one of these four methods,
 * and a new pooled template needs one in `Views` as well.
 */
#include "board/Game.CoreKernel.Tintrove/Config/ViewConfig.h"

#include "kernel/Game.CoreKernel.Tintrove/Config/FigureConfig.h"

namespace Game::CoreKernel::TintroveCore {

void ViewConfig::Describe(Fields& field) {
    field("_skins", Skins);
    field("_shadows", Shadows);
    field("_outlines", Outlines);
    field("_freeze", Freeze);
    field("_baseBlockMaterial", BaseBlockMaterial);
    field("_outlineBlockMaterial", OutlineBlockMaterial);
    field("_dragSpeed", DragSpeed);
    field("_colliderEdgeRadius", ColliderEdgeRadius);
    field("_obstaclesInset", ObstaclesInset);
    DescribeTemplates(field);
    DescribeAnimations(field);
    DescribeEffects(field);
}

const SkinConfig& ViewConfig::GetSkin(int index) const {
    // With six skins, index 7 gives skin 1. The caller gets a reference into an asset that `Skins`
    // shares in owning, so it should not outlive that entry.
    return Require(AtWrapped(Skins, index));
}

std::vector<TemplateReference> ViewConfig::Views() const {
    // Inside this class these names mean the template members, not the view classes that are
    // called the same. The list is a new vector of references, in a fixed order: with four exit
    // views it has 4 + 4 + 10 = 18 entries. `LevelView`, `ObstacleCollider`, `EarnEffect` and the
    // animations' own templates are not in it.
    std::vector views = {BlockView, LinkedBlocksView, SafeView, SafeX2View};
    views.insert(views.end(), ExitViews.begin(), ExitViews.end());
    // The end is asked for again, because the insertion before may have moved the storage and made
    // older iterators invalid.
    views.insert(views.end(),
                 {CellBack, ObstacleCorner, ObstacleHorizontal, ObstacleVertical, FreezeMechanicView, LockMechanicView,
                  KeyMechanicView, GumMechanicView, GumEditorMechanicView, BombMechanicView});
    return views;
}

void ViewConfig::DescribeTemplates(Fields& field) {
    field("_levelView", LevelView);
    field("_obstacleCollider", ObstacleCollider);
    field("_blockView", BlockView);
    field("_linkedBlocksView", LinkedBlocksView);
    field("_safeView", SafeView);
    field("_safeX2View", SafeX2View);
    field("_exitViews", ExitViews);
    field("_cellBack", CellBack);
    field("_obstacleCorner", ObstacleCorner);
    field("_obstacleHorizontal", ObstacleHorizontal);
    field("_obstacleVertical", ObstacleVertical);
    field("_freezeMechanicView", FreezeMechanicView);
    field("_lockMechanicView", LockMechanicView);
    field("_keyMechanicView", KeyMechanicView);
    field("_gumMechanicView", GumMechanicView);
    field("_gumEditorMechanicView", GumEditorMechanicView);
    field("_bombMechanicView", BombMechanicView);
}

void ViewConfig::DescribeAnimations(Fields& field) {
    field("_exitBlockAnimation", ExitBlockAnimation);
    field("_explodeBombAnimation", ExplodeBombAnimation);
    // This key and the next have no leading underscore, unlike the others. They must stay as they
    // are to match the stored settings.
    field("hammerAnimation", HammerAnimation);
    field("hoverAnimation", HoverAnimation);
    // The key, lock and gum settings are one and the same struct under three aliases, so only the
    // keys tell them apart.
    field("_destroyKeyAnimation", DestroyKeyAnimation);
    field("_destroyLockAnimation", DestroyLockAnimation);
    field("_destroyGumAnimation", DestroyGumAnimation);
    field("_levelCompleteAnimation", LevelCompleteAnimation);
    field("_keyFly", KeyFly);
}

// Takes the sounds too, but only those outside the animation settings, which describe their own
// `_sfx`.
void ViewConfig::DescribeEffects(Fields& field) {
    field("_destroyEffectSizeModifier", DestroyEffectSizeModifier);
    field("_earnEffect", EarnEffect);
    field("_bombExplosionEffect", BombExplosionEffect);
    field("_freezeDamageEffect", FreezeDamageEffect);
    field("_freezeDestroyEffect", FreezeDestroyEffect);
    field("_lockDestroyEffect", LockDestroyEffect);
    field("_horizontalGumEffect", HorizontalGumEffect);
    field("_verticalGumEffect", VerticalGumEffect);
    field("_swipeSfx", SwipeSfx);
    field("_dropSfx", DropSfx);
    field("_lockHitSfx", LockHitSfx);
    field("_fuseTickSfx", FuseTickSfx);
    field("_fuseTickTime", FuseTickTime);
    field("_freezeDamageSfx", FreezeDamageSfx);
    field("_freezeDestroySfx", FreezeDestroySfx);
}

} // namespace Game::CoreKernel::TintroveCore
