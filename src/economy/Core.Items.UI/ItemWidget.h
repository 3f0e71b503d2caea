#pragma once

#include "economy/Core.Items/ItemManager.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Button.h"
#include "engine/text/Label.h"
#include "ui/Core.UI/Widgets/WidgetController.h"

namespace Core::UI {
class BurstAnimator;
}

namespace Core::Items {

/// The counter of one item, and the place where its gains fly to. After a transaction it keeps the old number until the
/// first of them lands.
class ItemWidget : public UI::Widget {
    ENGINE_TYPE(ItemWidget, UI::Widget)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;

    std::string ID() const override { return _item.Guid(); }
    const ItemReference& GetItem() const { return _item; }
    /// What the player holds, whatever it shows.
    int Count() const;

    void UpdateCount(int count, bool instant);
    void Highlight(bool highlight) { _stateAnimator->SetBool("Highlight", highlight); }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdateState(bool instant) override;
    virtual void OnUpdateCount(int /*count*/) {}

    Ref<ItemManager> _itemManager;
    Ref<Button> _moarButton;

private:
    Task<> OnTransactionComplete(TransactionEvent event);
    void ShowState() const;

    ItemReference _item;
    Ref<Entity> _icon;
    Ref<Button> _thisButton;
    /// Used when there is no burst animator.
    Ref<Label> _amount;
    Ref<UI::BurstAnimator> _burstAnimator;
    Ref<Animator> _stateAnimator;
    /// What it will show when the first projectile lands.
    std::optional<int> _count;
};

/// The state that a screen wants for one item's counter.
class ItemWidgetSettings final : public Object, public UI::IWidgetSettings {
    ENGINE_TYPE(ItemWidgetSettings, Object)

    void Describe(Fields& field) override;

    std::string ID() const override { return _item.Guid(); }
    UI::WidgetState State() const override { return _state; }

private:
    ItemReference _item;
    UI::WidgetState _state = UI::WidgetState::Hidden;
};

} // namespace Core::Items
