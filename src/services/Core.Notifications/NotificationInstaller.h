/*
 * Declares the installer that registers the notification types and binds their services.
 */
#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core::Notifications {

class NotificationInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Core::Notifications
