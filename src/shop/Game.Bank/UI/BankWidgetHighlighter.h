#pragma once

#include "economy/Core.Items.UI/ItemWidget.h"
#include "interfaces/Game.Interface.Bank/BankEvent.h"

namespace Game::Bank {

/// Flashes a counter when the shop is asked for at its item.
class BankWidgetHighlighter final : public Component {
    ENGINE_TYPE(BankWidgetHighlighter, Component)

    void Describe(Fields& field) override { field("_itemWidget", _itemWidget); }
    void Subscribe(Handlers& on) override { on(BankEvent::SHOW, &BankWidgetHighlighter::OnShowRequest); }

private:
    Task<> OnShowRequest(BankEvent event);

    Ref<Items::ItemWidget> _itemWidget;
};

} // namespace Game::Bank
