/*
 * Starts the line's showing only once the base has filled it with the item.
 */
#include "board/Game.CoreKernel.Tintrove/Windows/WinWindowRewardView.h"

namespace Game::CoreKernel::TintroveCore {

Task<> WinWindowRewardView::OnInitialized(std::shared_ptr<Items::Item> item, CancellationToken token) {
    co_await Super::OnInitialized(item, token);
    ShowInitiation();
}

} // namespace Game::CoreKernel::TintroveCore
