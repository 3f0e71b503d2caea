/*
 * Lays out a stop for each biome and a few beyond the last along a zigzag path, then shows how far
 * the player has come. ShowInitiation builds the stops if there are none and marks the current
 * biome, or the one just finished, as active. After a finished one, ShowCompletion can wait a
 * moment and mark the current biome instead. Both rely on UpdateElements, which needs the stops
 * that CreateElements made.
 */
#include "meta/Game.Saga/Map/MapWindow.h"

#include "engine/scene/SceneContext.h"
#include "engine/scene/Template.h"
#include "ui/Core.UI/Layout/AnchorManager.h"

namespace Game::Saga {

namespace {

constexpr int ComingSoonCount = 2;
/// Seconds for which the finished biome is still shown as the active one.
constexpr double PauseBeforeMovingOn = 1;

MapElementOrientation OrientationAt(int index) {
    using enum MapElementOrientation;
    // Indices 0, 1, 2 and 3 give First, Right, Left and Right.
    return index == 0 ? First : index % 2 == 0 ? Left : Right;
}

} // namespace

void MapWindow::Describe(Fields& field) {
    field("_mapElement", _mapElement);
    field("_mapElementFinish", _mapElementFinish);
    field("_contentRoot", _contentRoot);
    field("_startOffset", _startOffset);
    field("_leftOffset", _leftOffset);
    field("_rightOffset", _rightOffset);
    field("_verticalStepSize", _verticalStepSize);
    field("_openNewBiomeSfx", _openNewBiomeSfx);
    Super::Describe(field);
}

void MapWindow::Inject(Injector& in) {
    Super::Inject(in);
    in(_sagaManager);
    in(_sceneContainer);
}

Task<> MapWindow::ShowInitiation(CancellationToken token) {
    if (_mapElements.empty()) {
        CreateElements();
    }
    const bool completePrevious = Model().CompletePrevious;
    UpdateElements(completePrevious ? _sagaManager->PreviousBiomeSettings().ID() : _sagaManager->Biome()->ID(),
                   completePrevious);
    return Super::ShowInitiation(token);
}

Task<> MapWindow::ShowCompletion(CancellationToken token) {
    // Once the last biome is done there is no later one to move on to, so the map stays as
    // ShowInitiation left it.
    const bool movesOn = Model().CompletePrevious && !Model().LastBiomeCompletion;
    co_await Super::ShowCompletion(token);
    // A player who closes the map meanwhile must not cancel the showing: the new biome is built after it.
    if (movesOn && !co_await SuppressCancellation(Delay(PauseBeforeMovingOn, token))) {
        PlaySound(_openNewBiomeSfx, token);
        // The name is given up before the update makes another element the active one.
        UI::AnchorManager::Unregister(MapElement::ACTIVE_ANCHOR);
        UpdateElements(_sagaManager->Biome()->ID(), false);
    }
}

void MapWindow::CreateElements() {
    const int count = static_cast<int>(Model().Settings->Biomes.size());
    for (int index = 0; index < count; ++index) {
        _mapElements.emplace_back(CreateStop(_mapElement, index).GetComponent<MapElement>());
    }
    // With 5 biomes these take places 5 and 6 and carry on the zigzag. They stay out of
    // _mapElements, whose indices must match those of the biomes.
    for (int index = count; index < count + ComingSoonCount; ++index) {
        CreateStop(_mapElementFinish, index);
    }
}

Entity& MapWindow::CreateStop(const TemplateReference& source, int index) {
    Entity& instance = source.Load()->Instantiate(_contentRoot.Get());
    instance.SetSiblingIndex(0);
    InjectTree(*_sceneContainer, instance);

    MapStop& stop = Require(instance.GetComponent<MapStop>());
    stop.UpdateViewOrientation(OrientationAt(index));
    // First shares the left offset. With a step of 300, index 3 is shifted from the start by
    // _rightOffset and 900.
    const float side = stop.Orientation() == MapElementOrientation::Right ? _rightOffset : _leftOffset;
    stop.UpdatePosition(_startOffset + Vec2(side, _verticalStepSize * static_cast<float>(index)));
    return instance;
}

void MapWindow::UpdateElements(const std::string& activeBiomeId, bool completePrevious) {
    const auto& biomes = Model().Settings->Biomes;
    // An ID that is not found gives the size of the list, so every biome counts as Completed.
    // Found at 2 of 5, it leaves 0 and 1 Completed and 3 and 4 Closed.
    const auto active = std::ranges::find(biomes, activeBiomeId, &BiomeSettings::ID) - biomes.begin();
    const BiomeModel& current = *_sagaManager->Biome();
    for (int index = 0; index < std::ssize(biomes); ++index) {
        using enum MapElementState;
        const BiomeSettings& biome = *At(biomes, index);
        // The saga's current biome is already the next one here, so the finished one gets a full
        // bar instead of its progress. A MaxCount of 12 reads 12/12.
        const bool justFinished = index == active && completePrevious;
        At(_mapElements, index)
            ->UpdateView({
                .ActiveSprite = biome.MapSprite,
                .InactiveSprite = biome.MapSpriteLocked,
                .Progress = justFinished ? 1 : current.Progress(),
                .ProgressText = justFinished ? fmt::format("{0}/{0}", biome.MaxCount()) : current.ProgressText(),
                .BiomeState = index < active    ? Completed
                              : index == active ? Active
                                                : Closed,
                .Orientation = OrientationAt(index),
                .Reward = current.Settings->Config.Reward,
                .LastCompleted = index == active && Model().LastBiomeCompletion,
                .OnClose = Weakly(this, &MapWindow::Hide),
            });
    }
}

} // namespace Game::Saga
