/*
 * Plays tap-through lessons inside a level, from the wait for the screen to the tap that ends each
 * hint. Each Step1 first awaits Open and goes on only if the level is not over by then. It then
 * looks up its subject and turns it into holes: interface anchors go through HoleAround, while
 * things on the board are measured in the gameplay's world and shaped by AroundBlocks or
 * HoleOverBoard. Explain shows the hint with those holes and returns after the tap, so tracking
 * placed behind it counts finished hints.
 */
#include "tutorial/Game.Tutorial.Scripts/Level/TapHints.h"

#include "board/Game.CoreKernel.Tintrove/Features/LockFeatureView.h"
#include "board/Game.CoreKernel.Tintrove/Views/ExitView.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/BombFeatureModel.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/FreeExitFeatureModel.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/FreezeFeatureModel.h"

namespace Game::CoreKernel::TintroveCore::Tutorials {

namespace {

// Null if the layer has no such feature; ViewOf accepts that null, so callers need a single check.
template <class Feature>
std::shared_ptr<BlockModel> FirstBlockWith(const LayerModel& layer) {
    const auto features = layer.GetFeatures<Feature>();
    return features.empty() ? nullptr : layer.TryGetBlock(features.front()->OwnerID());
}

} // namespace

Task<> TutorialCoreTimer::Step1(CancellationToken token) {
    if (co_await Open(token)) {
        co_await Explain(TextAnchor::Top, Config().FirstHint, {HoleAround(AnchorOf("timer_highlight"))}, token);
        _funnelTracker->Track("CoreTutorialTimer_tap01");
    }
}

// The base version is not called, so FirstHint is read from the numbered keys here and not from
// "HintText" and "AppriserState".
void TutorialCoreLayerConfig::DescribeHints(Fields& field) {
    field("HintText01", FirstHint.Key);
    field("HintText02", SecondHint.Key);
    field("AppriserState01", FirstHint.Mood);
    field("AppriserState02", SecondHint.Mood);
}

TutorialCoreLayer::Steps TutorialCoreLayer::GetSteps() {
    Steps steps = Super::GetSteps();
    steps.push_back({std::bind_front(&TutorialCoreLayer::Step2, this), "Step2", true});
    return steps;
}

Task<> TutorialCoreLayer::Step1(CancellationToken token) {
    if (co_await Open(token)) {
        co_await Explain(TextAnchor::Top, Config().FirstHint, {HoleAround(AnchorOf("layer_highlight"))}, token);
        _funnelTracker->Track("CoreTutorialLayer_tap01");
        // OnTrigger locked the interface; it is released here because Step2 waits while the player
        // works through the first layer.
        UnlockUI();
    }
}

Task<> TutorialCoreLayer::Step2(CancellationToken token) {
    // Step1 also ends normally when Open finds the level over, so this step has to check for
    // itself.
    if (Level().IsCompleted()) {
        co_return;
    }
    co_await While([this] { return Level().LayerIndex() == 0; }, token);
    _funnelTracker->Track("LayerFinished3");
    // Open has tracked step 1. With Level at 2 this sends "3-2".
    TrackLevelStep(2);
    co_await Pause(2, token);
    co_await Explain(TextAnchor::Top, Config().SecondHint, {HoleAround(AnchorOf("full_layer_highlight"))}, token);
    _funnelTracker->Track("CoreTutorialLayer_tap02");
}

Task<> TutorialCoreLockkey::Step1(CancellationToken token) {
    if (!co_await Open(token)) {
        co_return;
    }
    const auto locks = Level().Layer().GetFeatures<LockFeatureModel>();
    if (const auto* lock = locks.empty() ? nullptr : _viewManager->TryGetView<LockFeatureView>(*locks.front())) {
        // A rectangle of no size at the lock's counter, so that the unions below grow from a point
        // on the board.
        Rect area = Rect::FromCenter(lock->Counter().Position(), {});
        for (const auto& [id, view] : _viewManager->GetBlockViews()) {
            area = area.Union(view->GetWorldBounds());
        }
        // It speaks of the whole board, so the frame is seen whole around the blocks.
        area = Rect::FromCenter(area.Center(), area.Size() * 1.1f).Union(_viewManager->GetLevelView().OutlineRect());
        // The area already has its margin, hence the scale of 1; HoleOverBoard still widens it
        // around exits that its edge would cross.
        co_await Explain(TextAnchor::Top, Config().FirstHint, {HoleOverBoard(area, Vec2(1))}, token);
    }
}

Task<> TutorialCoreFreeze::Step1(CancellationToken token) {
    if (!co_await Open(token)) {
        co_return;
    }
    if (const BlockView* block = ViewOf(FirstBlockWith<FreezeFeatureModel>(Level().Layer()))) {
        // The cut also raises the middle about which AroundBlocks scales. A block from 0 to 2 in
        // height becomes 0.3 to 2, and the hole starts out from 0.13 to 2.17.
        const Rect area = WithoutBottom(block->GetWorldBounds(), FrontFaceShare);
        co_await Explain(TextAnchor::Middle, Config().FirstHint,
                         {HoleOverWorld(AroundBlocks(area, Vec2(1.2f), {block}))}, token);
    }
}

Task<> TutorialCoreBomb::Step1(CancellationToken token) {
    if (!co_await Open(token)) {
        co_return;
    }
    if (const BlockView* block = ViewOf(FirstBlockWith<BombFeatureModel>(Level().Layer()))) {
        Rect area = WithoutBottom(block->GetWorldBounds(), 0.2f);
        // Only the top moves, as y is the lower edge: a block from 0 to 2 is cut to 0.4 to 2, then
        // reaches 2.16.
        area.height *= 1.1f;
        co_await Explain(TextAnchor::Middle, Config().FirstHint,
                         {HoleOverWorld(AroundBlocks(area, Vec2(1.2f), {block}))}, token);
    }
}

void OrientedHolesConfig::Describe(Fields& field) {
    field("HoleSizeHorizontal", HoleSizeHorizontal);
    field("HoleSizeVertical", HoleSizeVertical);
    Super::Describe(field);
}

void TutorialCoreGumConfig::Describe(Fields& field) {
    field("Hole01YMaxOffset", Hole01YMaxOffset);
    Super::Describe(field);
}

Task<> TutorialCoreGum::Step1(CancellationToken token) {
    if (!co_await Open(token)) {
        co_return;
    }
    Holes holes;
    for (const Ref<LinkedBlocksView>& group : _viewManager->LinkedBlocksList()) {
        holes.push_back(HoleOverGroup(*group));
    }
    co_await Explain(TextAnchor::Top, Config().FirstHint, holes, token);
}

// Needs at least two blocks in the group, since the first two decide which way it lies.
Advisor::HoleInfo TutorialCoreGum::HoleOverGroup(const LinkedBlocksView& group) const {
    const auto& blocks = group.BlockViews();
    const Vec2 first = At(blocks, 0)->Position();
    const Vec2 apart = glm::abs(Vec2(At(blocks, 1)->Position()) - first);
    Rect area = Rect::FromCenter(first, {});
    std::vector<const BlockView*> taught;
    for (const Ref<BlockView>& block : blocks) {
        area = area.Union(block->GetWorldBounds());
        // Blocks listed here are not treated as neighbours, so AroundBlocks does not trim the hole
        // to leave them out.
        taught.push_back(block.Get());
    }
    // Positions 3 apart across and 1 apart in height take the horizontal size; equal distances
    // take the vertical one.
    if (apart.x > apart.y) {
        return HoleOverWorld(AroundBlocks(WithoutBottom(area, 0.2f), Config().HoleSizeHorizontal, taught));
    }
    area.height -= Config().Hole01YMaxOffset;
    return HoleOverWorld(AroundBlocks(area, Config().HoleSizeVertical, taught));
}

Task<> TutorialCoreFreeExit::Step1(CancellationToken token) {
    if (!co_await Open(token)) {
        co_return;
    }
    Holes holes;
    for (const auto& feature : Level().Layer().GetFeatures<FreeExitFeatureModel>()) {
        // For this feature the owner is an exit, not a block.
        const auto* exit = Level().Layer().Exits().Find(feature->OwnerID());
        const auto* view = exit ? _viewManager->TryGetView<ExitView>(**exit) : nullptr;
        if (const std::optional<Rect> drawn = view ? DrawnBounds(view->Owner()) : std::nullopt) {
            // The settings give the hole's size in the canvas's units; it starts at that size around the exit.
            const bool liesAcross = (*exit)->DirectionVector().x == 0;
            const Vec2 size = liesAcross ? Config().HoleSizeHorizontal : Config().HoleSizeVertical;
            const Vec2 drawnSize = _cameraManager->WorldToUIRect(*drawn).Size();
            // AroundBlocks wants a scale, so the size is divided by the drawn one: 300 units over
            // an exit drawn 150 wide gives 2. The floor of 1 keeps a very thin exit from blowing
            // the scale up or dividing by zero. No block is taught, so every block counts as a
            // neighbour.
            holes.push_back(HoleOverWorld(AroundBlocks(*drawn, size / glm::max(drawnSize, Vec2(1)), {})));
        }
    }
    co_await Explain(TextAnchor::Bottom, Config().FirstHint, holes, token);
}

} // namespace Game::CoreKernel::TintroveCore::Tutorials
