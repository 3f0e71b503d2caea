/*
 * Runs the map's HUD: which controls show, which widgets sit among them and when the ambient sound
 * plays. ShowInitiation settles the controls that depend on progress, and ShowCompletion then puts
 * in the widgets of providers, content packs and offers. After that, events keep the widgets
 * current by injecting or rejecting them one at a time, except for content widgets, which are
 * rebuilt as a whole. The bank is opened by dispatching an event and closed by a direct call.
 */
#include "app/Game/Meta/MetaHUD.h"

#include "engine/scene/Entity.h"
#include "foundation/Core.Common/ApplicationEventSignal.h"
#include "liveops/Game.ExportedContent/IContentModel.h"
#include "shop/Game.Offers/UI/OfferWidgetModel.h"

namespace Game {

void MetaHUD::Describe(Fields& field) {
    field("_ambientSound", _ambientSound);
    field("_collectButton", _collectButton);
    field("_biomeProgress", _biomeProgress);
    Super::Describe(field);
}

void MetaHUD::Inject(Injector& in) {
    // The base class has its own dependencies and fields, so this override and Describe must both
    // keep the call to it.
    Super::Inject(in);
    in.Optional(_audioManager);
    in.Optional(_progression);
    in(_bank);
    in(_itemConfig);
    in(_offers);
    in.All(_widgetProviders);
    in.All(_injectionProviders);
}

void MetaHUD::Subscribe(Handlers& on) {
    on(ApplicationEventSignal::STARTED, &MetaHUD::PlayAmbient);
    on(ApplicationEventSignal::RESUME, &MetaHUD::PlayAmbient);
    on(GameStateEvent::CHANGE, &MetaHUD::OnGameStateChanged);
    on(WidgetProviderEvent::REGISTERED, &MetaHUD::OnWidgetRegistered);
    on(WidgetProviderEvent::UNREGISTERED, &MetaHUD::OnWidgetUnregistered);
    on(ExportedContent::ContentEvent::ACTIVATED, &MetaHUD::RefreshContentWidgets);
    on(ExportedContent::ContentEvent::DESTROYED, &MetaHUD::RefreshContentWidgets);
    on(Bank::BankEvent::HIDE, &MetaHUD::HideBank);
    on(Offers::OfferEvent::PRODUCE, &MetaHUD::OnOfferStart);
    on(Offers::OfferEvent::DESTROY, &MetaHUD::OnOfferFinish);
    on(Offers::OfferEvent::FULFILL, &MetaHUD::OnOfferFinish);
}

void MetaHUD::Expose(Actions& action) {
    // These strings are what the actions are known by from outside, so renaming a method is
    // harmless but changing a string is not.
    action("ShowBankSoft", &MetaHUD::ShowBankSoft);
    action("ShowBankHard", &MetaHUD::ShowBankHard);
}

Task<> MetaHUD::ShowInitiation(CancellationToken token) {
    // A GlobalLevelID of 0 means that no level has been won yet. A missing progression service
    // counts the same, and both controls stay hidden.
    const bool hasWon = _progression && _progression->GlobalLevelID() != 0;
    // Set before the base class goes on with showing the HUD, so that the controls do not appear
    // first and vanish afterwards.
    _collectButton->SetActive(hasWon);
    _biomeProgress->SetActive(hasWon);
    return Super::ShowInitiation(token);
}

Task<> MetaHUD::ShowCompletion(CancellationToken token) {
    // Provider widgets are started without waiting, whereas the offer widgets below are awaited,
    // so the base class completes the showing only after those are in.
    for (const Ref<IWidgetProvider>& provider : _widgetProviders) {
        InjectWidget(provider->GetWidget()).Forget();
    }
    RefreshContentWidgets();
    co_await InjectWidgets(OfferWidgets());
    co_await Super::ShowCompletion(token);
}

void MetaHUD::ShowBank(const Items::ItemReference& item) {
    Dispatcher().Dispatch(Bank::BankEvent(Bank::BankEvent::SHOW, "widget", Bank::BankReason::User, {}, item));
}

void MetaHUD::PlayAmbient() {
    // STARTED and RESUME both lead here, and the exchange lets just the first of them start the
    // sound. Without an audio manager the test stops early and the flag stays false.
    if (_audioManager && !std::exchange(_isAmbientPlaying, true)) {
        _audioManager->PlaySound(_ambientSound);
    }
}

void MetaHUD::OnGameStateChanged(const GameStateEvent& event) {
    // A change whose new state is still the map leaves the sound running.
    if (_audioManager && StateName(event.CurrState) != GameStates::Meta) {
        _audioManager->StopSound(_ambientSound);
    }
}

void MetaHUD::OnWidgetRegistered(const WidgetProviderEvent& event) {
    InjectWidget(event.WidgetProvider->GetWidget()).Forget();
}

void MetaHUD::OnWidgetUnregistered(const WidgetProviderEvent& event) {
    RejectWidget(event.Widget);
}

void MetaHUD::RefreshContentWidgets() {
    // The list is emptied as it is handed over, so the loop below collects from nothing and no
    // widget of an earlier round stays in it. On the first call there is nothing to reject.
    RejectWidgets(std::exchange(_contentWidgets, {}));
    for (const auto& provider : _injectionProviders) {
        std::ranges::move(provider->GetInjections(INJECTION_CONTEXT), std::back_inserter(_contentWidgets));
    }
    // The collected widgets stay in the member because the next refresh needs them to reject the
    // same ones.
    InjectWidgets(_contentWidgets).Forget();
}

UI::Injections MetaHUD::OfferWidgets() const {
    UI::Injections widgets;
    for (const Offers::OfferControllerPtr& controller : _offers->Controllers()) {
        // A controller may have no model, and an offer may give no widget; both are passed over,
        // so the result holds no nulls.
        if (const Offers::OfferModelPtr& offer = controller->Model()) {
            if (auto widget = offer->GetWidget(false)) {
                widgets.push_back(std::move(widget));
            }
        }
    }
    return widgets;
}

void MetaHUD::OnOfferStart(const Offers::OfferEvent& event) {
    if (auto widget = event.Offer->GetWidget(false)) {
        InjectWidget(std::move(widget)).Forget();
    }
}

// A finished offer's widget is asked for unchecked, so that it is found whatever its requirements say now.
void MetaHUD::OnOfferFinish(const Offers::OfferEvent& event) {
    if (const auto widget = event.Offer->GetWidget(true)) {
        RejectWidget(widget);
    }
}

} // namespace Game
