#pragma once

#include "app/Game.Common/CameraManager.h"
#include "meta/Game.Pawnshop/PawnshopManager.h"
#include "meta/Game.Saga/View/CityFrame.h"
#include "meta/Game.Saga/View/SagaViewManager.h"
#include "tutorial/Game.Tutorial.Scripts/Map/MapScript.h"

namespace Game::Saga {

class TutorialMetaCityConfig final : public TutorialConfigOf<class TutorialMetaCity, HintsConfig<5>> {
    ENGINE_TYPE(TutorialMetaCityConfig, HintsConfig<5>)

    void Describe(Fields& field) override;

    /// What the pawnshop's income is topped up to.
    int CollectAmount = 0;
};

/// After the first win: collect, upgrade, play. An interrupted run resumes at its step.
class TutorialMetaCity final : public TutorialScriptOf<TutorialMetaCityConfig, MapScript> {
    ENGINE_TYPE(TutorialMetaCity, MapScript)

    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;
    bool CanRun() const override { return _progressionManager->GlobalLevelID() == 1; }

private:
    Steps GetSteps() override;
    Task<> Step1(CancellationToken token) override;
    Task<> Step2(CancellationToken token);
    Task<> Step3(CancellationToken token);
    void OnDisposed() override;

    void TopUpPawnshop();
    bool CanBuyUpgrade() const;
    Advisor::HoleInfo HoleOverBuildings() const;
    /// Over the building's picture whole, as it stands now, and its upgrade widget.
    Advisor::HoleInfo HoleOverTheBuilding(int building) const;
    /// The hole, with the district's truck, and with the `buildings` each building too, shown whole beside it where
    /// its edge would cross them. A hole about one building frames that building's picture and leaves the others dim,
    /// and the ground round it, but for what its edge takes: their plots touch, so taking each in whole would light
    /// the whole district and lose what the lesson points at.
    Advisor::HoleInfo WithNeighboursWhole(Advisor::HoleInfo hole, bool buildings) const;
    void HighlightWidgets(bool highlighted) const;

    /// Points at the step's action until the player has done it, and then clears the screen.
    Task<> LeadTo(Task<> action, CancellationToken token);
    void Guide();
    void OnYield() override { HighlightWidgets(false); }
    void OnResume() override {
        if (_highlightWidgets) {
            HighlightWidgets(true);
        }
    }
    void OnCollect() { _collected.TrySetResult(); }
    void OnUpgraded() { _upgraded.TrySetResult(); }
    void OnPlay() { _played.TrySetResult(); }

    Ref<Pawnshop::PawnshopManager> _pawnshopManager;
    Ref<CameraManager> _cameraManager;
    Ref<SagaViewManager> _viewManager;
    Ref<Saga::CityFrame> _cityFrame;

    CompletionSource<> _collected;
    CompletionSource<> _upgraded;
    CompletionSource<> _played;
    /// The step has come to its action.
    bool _started = false;
    bool _highlightWidgets = false;
};

} // namespace Game::Saga
