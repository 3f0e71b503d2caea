/*
 * Runs the shop window: it spawns the cards of each section before the window appears, brings them
 * in during the fade, then scrolls to the item that the model asks for. A model refresh spawns the
 * cards again without repeating the entrance sequence. Show requests that arrive while the window
 * is active only scroll it, and each scroll change updates the fades at the top and bottom edges.
 */
#include "shop/Game.Bank/UI/BankWindow.h"

#include "ui/Core.UI/Controls/ClickHandler.h"
#include "ui/Core.UI/Scrolling/ScrollRectExtensions.h"

namespace Game::Bank {

void ScrollMapItem::Describe(Fields& field) {
    field("ScrollTo", ScrollTo);
    field("Content", Content);
}

void BankWindow::Describe(Fields& field) {
    field("_scrollRect", _scrollRect);
    field("_containers", _containers);
    field("_scrollMap", _scrollMap);
    field("_beforeScrollDelay", _beforeScrollDelay);
    field("_minOffsetContent", _minOffsetContent);
    field("_headerMask", _headerMask);
    field("_footerMask", _footerMask);
    Super::Describe(field);
}

void BankWindow::Inject(Injector& in) {
    Super::Inject(in);
    in(_dispatcher);
    in(_analytics);
}

void BankWindow::Subscribe(Handlers& on) {
    on(BankEvent::SHOW, &BankWindow::OnShowRequest);
}

void BankWindow::OnAwake() {
    Super::OnAwake();
    _scrollRect->ValueChanged.Connect(this, &BankWindow::UpdateFades);
}

Task<> BankWindow::OnInitialize() {
    if (Close()) {
        Close()->Owner().SetActive(HasOption(Model().Option(), BankOption::ShowClose));
    }
    Model().OnRefresh.Connect(this, &BankWindow::Refresh);
    return {};
}

Task<> BankWindow::ShowInitiation(CancellationToken token) {
    co_await Super::ShowInitiation(token);
    // Lives until the coroutine ends, so input stays blocked while the cards are spawned.
    const InputBlocker blocker("BankWindow");
    co_await Spawn(token);
    ScrollToTop();
}

Task<> BankWindow::ShowCompletion(CancellationToken token) {
    // Held in a local because `Source` and `ScrollTo` are read after awaits.
    const auto model = SharedModel();
    const InputBlocker blocker("BankWindow");
    // The cards come in while the window fades in, so that it never stands empty on the screen.
    const Task<> entrance = Enter(token);
    co_await Super::ShowCompletion(token);
    _analytics->LogEvent("window_showed", {{"param_str_a", "bank"}, {"param_str_c", model->Source()}});
    co_await entrance;
    ScrollToTop();
    // Must follow the entrance, since `Enter` and the line above both reset the position to the
    // top.
    co_await ScrollTo(model->ScrollTo, token);
}

Task<> BankWindow::Enter(CancellationToken token) {
    co_await EndOfFrame(token);
    ScrollToTop();
    for (const Ref<BankItemContainer>& container : _containers) {
        co_await container->Animate(false, token);
    }
}

Task<> BankWindow::Spawn(CancellationToken token) {
    std::vector<Task<>> spawning;
    for (const Ref<BankItemContainer>& container : _containers) {
        spawning.push_back(container->Spawn(SharedModel(), token));
    }
    // The sections spawn side by side, and the task ends when all of them are done.
    return WhenAll(std::move(spawning));
}

Task<> BankWindow::Refresh() {
    const CancellationToken token = Model().Token();
    co_await Spawn(token);
    for (const Ref<BankItemContainer>& container : _containers) {
        // Not awaited, so the sections animate together, whereas `Enter` waits for each before
        // starting the next.
        container->Animate(true, token).Forget();
    }
}

Task<> BankWindow::ScrollTo(Items::ItemReference item, CancellationToken token) {
    const auto section = std::ranges::find(_scrollMap, item, &ScrollMapItem::ScrollTo);
    // An item with no section, or a section without content, ends here without the delay.
    if (section != _scrollMap.end() && section->Content) {
        co_await Delay(_beforeScrollDelay, token);
        co_await UI::ScrollRectExtensions::ScrollToCenter(*_scrollRect, *section->Content, 0.5f, Ease::Linear, token);
    }
}

void BankWindow::OnShowRequest(const BankEvent& event) {
    // An inactive window ignores the event; its first scroll target comes from the model in
    // `ShowCompletion`.
    if (Owner().IsActiveInHierarchy()) {
        ScrollTo(event.ScrollTo, {}).Forget();
    }
}

void BankWindow::UpdateFades() {
    const RectTransform& content = *_scrollRect->Content();
    const float above = content.AnchoredPosition().y;
    // What is left under the viewport: content 1000 high, scrolled by 150 in a viewport of 600,
    // leaves 1000 - 150 - 600 = 250.
    const float below = content.Size().y - above - _scrollRect->Viewport().Size().y;
    _headerMask->SetActive(above > _minOffsetContent);
    _footerMask->SetActive(below >= _minOffsetContent);
}

} // namespace Game::Bank
