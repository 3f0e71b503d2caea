/*
 * Ties a mechanic's view to its block and moves it along late in each frame. The overload for the
 * mechanic must run first, because it detaches the view from any block it had, and this one then
 * attaches the new block.
 */
#include "board/Game.CoreKernel.Tintrove/Features/FeatureView.h"

namespace Game::CoreKernel::TintroveCore {

void BlockFeatureView::Initialize(BlockView& blockView) {
    // Set before `OnInitialize`, where subclasses call `PlaceIcon`, which reads it.
    _block = blockView;
    OnInitialize(blockView);
}

void BlockFeatureView::Describe(Fields& field) {
    field("_yOffset", _yOffset);
    field("_animator", _animator);
    Super::Describe(field);
}

void BlockFeatureView::OnLateUpdate() {
    // The leaving check comes first because it also covers a missing block, which the position
    // check would dereference. A view whose block is being destroyed stays where it was.
    if (!IsBlockLeaving() && FollowsBlock() && _block->ShownPosition() != Owner().Position()) {
        Owner().SetPosition(_block->ShownPosition());
    }
}

} // namespace Game::CoreKernel::TintroveCore
