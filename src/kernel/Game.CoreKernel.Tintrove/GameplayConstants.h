#pragma once

namespace Game::CoreKernel::TintroveCore {

struct GameplayConstants {
    static constexpr int MaxLayers = 4;
    static constexpr int SkinCount = 6;
    static constexpr int MaxBlockSize = 3;
    static constexpr int MaxBlockWidth = MaxBlockSize;
    static constexpr int MaxBlockHeight = MaxBlockSize;
    /// Far more than a screen can show: a level that claims more is broken.
    static constexpr int MaxBoardSide = 256;
};

} // namespace Game::CoreKernel::TintroveCore
