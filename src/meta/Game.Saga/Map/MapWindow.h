#pragma once

#include "meta/Game.Saga/Map/MapElement.h"
#include "meta/Game.Saga/SagaManager.h"
#include "ui/Core.UI/Windows/Window.h"

namespace Game::Saga {

class MapWindowModel final : public UI::WindowModel {
public:
    MapWindowModel(std::shared_ptr<SagaSettings> settings, bool completePrevious, bool lastBiomeCompletion)
        : WindowModel("templates/saga/MapWindow"),
          Settings(std::move(settings)),
          CompletePrevious(completePrevious),
          LastBiomeCompletion(lastBiomeCompletion) {}

    const std::shared_ptr<SagaSettings> Settings;
    /// It opens on the biome that was just finished, and then moves on to the current one.
    const bool CompletePrevious;
    /// The current biome is the last, and is done.
    const bool LastBiomeCompletion;
};

/// The world map: the biomes on a path that zigzags upwards.
class MapWindow final : public UI::WindowOf<MapWindowModel> {
    ENGINE_TYPE(MapWindow, UI::WindowOf<MapWindowModel>)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;

    /// In the saga's order.
    const std::vector<Ref<MapElement>>& Elements() const { return _mapElements; }

private:
    Task<> ShowInitiation(CancellationToken token) override;
    Task<> ShowCompletion(CancellationToken token) override;

    void CreateElements();
    /// Puts it at that place of the path, behind those that exist.
    Entity& CreateStop(const TemplateReference& source, int index);
    void UpdateElements(const std::string& activeBiomeId, bool completePrevious);

    TemplateReference _mapElement;
    TemplateReference _mapElementFinish;
    Ref<Entity> _contentRoot;
    Vec2 _startOffset;
    float _leftOffset = 0;
    float _rightOffset = 0;
    float _verticalStepSize = 0;
    Audio::AudioReference _openNewBiomeSfx;

    Ref<SagaManager> _sagaManager;
    Ref<Container> _sceneContainer;
    std::vector<Ref<MapElement>> _mapElements;
};

} // namespace Game::Saga
