/*
 * Welcomes the player on the map, then points at the play button until it is pressed. The HUD's
 * events hide the hand and bring it back through Guide, which acts only while _started is set.
 */
#include "tutorial/Game.Tutorial.Scripts/Map/TutorialMetaPlayButton.h"

#include "meta/Game.Saga/SagaEvents.h"

namespace Game::Saga {

void TutorialMetaPlayButton::Inject(Injector& in) {
    Super::Inject(in);
    in(_itemConfig);
}

void TutorialMetaPlayButton::Subscribe(Handlers& on) {
    Super::Subscribe(on);
    on(UI::HUDEvent::HIDE_INITIATION, &TutorialMetaPlayButton::HideHand);
    on(UI::HUDEvent::SHOW_COMPLETION, &TutorialMetaPlayButton::Guide);
    on(HUDSagaButtonsEvent::PLAY, &TutorialMetaPlayButton::OnPlay);
}

Task<> TutorialMetaPlayButton::Step1(CancellationToken token) {
    TrackStep("m1");
    TopUpSoftCurrency();
    BlockInput();
    co_await WaitForHUD(token);
    NewTapHint(TextAnchor::Middle, Config().Hints[0]).VeilStatus = Advisor::VeilStatus::OnlyRaycast;
    co_await ShowHint(token);
    Highlight({"settings_meta_button"});
    co_await WaitForTap(token);
    RemoveHighlights();
    co_await NextFrame(token);

    ChangeHint(TextAnchor::Bottom, Config().Hints[1]).Refresh();
    // Must precede Guide, which otherwise returns at once. It is cleared after the press so that a
    // later HUD show does not bring the hand back.
    _started = true;
    Guide();
    co_await WithCancellation(_played.GetTask(), token);
    _started = false;
    ClearScreen();
    // Keeps the script running after the press for as long as the global level is still 0.
    co_await While([this] { return CanRun(); }, token);
}

void TutorialMetaPlayButton::TopUpSoftCurrency() {
    const Items::ItemReference& soft = _itemConfig->Soft;
    const auto initial = std::ranges::find_if(_itemConfig->InitialItems, [&](const Items::PackPtr& pack) {
        return pack && pack->Kind() == Items::PackKind::Consumable && pack->Reference() == soft;
    });
    // With no consumable pack of this currency among the initial items there is no amount to aim
    // for, so the balance is left alone.
    if (initial == _itemConfig->InitialItems.end()) {
        return;
    }
    // Only the shortfall is added: with an initial 100 and 40 in hand, 60 is granted, and with 100
    // or more nothing is.
    if (const int missing = (*initial)->As<Items::ConsumablePack>()->Amount() - _itemManager->GetAmount(soft);
        missing > 0) {
        Items::Transaction topUp(Items::Consumable(soft, missing), "");
        topUp.IgnoreAnalytics = true;
        _itemManager->Apply(topUp);
    }
}

void TutorialMetaPlayButton::Guide() {
    if (_started && !HasHand()) {
        PointAt(AnchorOf("tutorial_play_button"));
        Highlight({"settings_meta_button", "play_button"});
    }
}

} // namespace Game::Saga
