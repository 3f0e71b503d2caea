#pragma once

#include "board/Game.CoreKernel.AnimationsGraph/IGraphModel.h"
#include "engine/scene/Component.h"

namespace Game::CoreKernel {

/// Base of every view on the board.
class GraphObjectView : public Component {
    ENGINE_TYPE(GraphObjectView, Component)

    int ModelID() const { return _modelID; }
    void SetModelID(int id) { _modelID = id; }

    /// The template that it was made from, by which it returns to its pool.
    const std::string& GetAsset() const { return _asset; }
    void SetAsset(std::string asset) { _asset = std::move(asset); }

private:
    int _modelID = 0;
    std::string _asset;
};

/// Base of the views of exits and mechanics.
class GraphFeatureView : public GraphObjectView {
    ENGINE_TYPE(GraphFeatureView, GraphObjectView)
};

} // namespace Game::CoreKernel
