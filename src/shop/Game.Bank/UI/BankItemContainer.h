#pragma once

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "interfaces/Game.Interface.Bank/IBankManager.h"
#include "ui/Core.UI/Lists/ListView.h"
#include "ui/Core.UI/Scrolling/InfiniteScroll.h"

namespace Game::Bank {

/// Shows each item with its own view, if it has one.
class BankItemListView final : public UI::ListView {
    ENGINE_TYPE(BankItemListView, UI::ListView)

private:
    TemplateReference TemplateFor(const UI::ListModel& model) const override;
};

/// The section of the shop for one type of item. It is switched off while there is none.
class BankItemContainer : public Component {
    ENGINE_TYPE(BankItemContainer, Component)

    void Describe(Fields& field) override;

    /// It stays unseen until `Animate`.
    Task<> Spawn(std::shared_ptr<IBankModel> bank, CancellationToken token);
    Task<> Animate(bool instant, CancellationToken token);

protected:
    /// One view is made for each of these.
    virtual BankItemModels Cells(BankItemModels items) { return items; }
    virtual void OnReady(int /*items*/, int /*cells*/) {}

private:
    Ref<BankItemListView> _listView;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Animator> _animator;
    BankItemType _type = BankItemType::Bundle;
    /// Seconds from one view's entrance to the next.
    float _animationDelay = 0.05f;
};

/// A section whose items run in a looping carousel.
class BankBundlesContainer final : public BankItemContainer {
    ENGINE_TYPE(BankBundlesContainer, BankItemContainer)

    void Describe(Fields& field) override;
    void Subscribe(Handlers& on) override;

private:
    BankItemModels Cells(BankItemModels items) override;
    void OnReady(int items, int cells) override { _infiniteScroll->Initialize(items, cells); }
    void Lock() { _infiniteScroll->LockAutoScroll(); }
    void Unlock() { _infiniteScroll->UnlockAutoScroll(); }

    Ref<UI::InfiniteScroll> _infiniteScroll;
    /// Fewer items are repeated, so that the loop has no gap.
    int _minCount = 6;
};

} // namespace Game::Bank
