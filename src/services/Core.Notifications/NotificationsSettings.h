#pragma once

#include "app/Core.Triggers/TriggerData.h"
#include "foundation/Core.Common/AssetReference.h"

namespace Core::Notifications {

/// When the player is asked for the permission.
class NotificationsSettings final : public Asset {
    ENGINE_TYPE(NotificationsSettings, Asset)

    void Describe(Fields& field) override {
        field("_requestOnStart", RequestOnStart);
        field("_popupOnRequest", PopupOnRequest);
        field("_triggers", Triggers);
        field("_requirement", Requirement).Polymorphic();
    }

    /// Otherwise at one of the triggers, once the requirement holds, and after the game's own window.
    bool RequestOnStart = true;
    TemplateReference PopupOnRequest;
    std::vector<TriggerData> Triggers;
    std::shared_ptr<IRequirement> Requirement;
};

} // namespace Core::Notifications
