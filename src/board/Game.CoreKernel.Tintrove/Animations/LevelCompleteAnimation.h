#pragma once

#include "board/Game.CoreKernel.Tintrove/Animations/BoardAnimation.h"

namespace Game::CoreKernel::TintroveCore {

/// Flies the safe to the middle of the screen, and swaps it for the one that opens. It cannot be cut short.
class LevelCompleteAnimation final : public BoardAnimation {
    ENGINE_TYPE(LevelCompleteAnimation, BoardAnimation)

    explicit LevelCompleteAnimation(std::shared_ptr<SafeModel> safe) : _safeModel(std::move(safe)) {}

    void DescribeLayout(LayoutFields& layout) override;

private:
    Routine Play() override;
    void CompleteImmediately() override;

    std::shared_ptr<SafeModel> _safeModel;
    Ref<SafeView> _safeView;
};

} // namespace Game::CoreKernel::TintroveCore
