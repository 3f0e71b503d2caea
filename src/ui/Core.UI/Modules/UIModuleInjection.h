/*
 * Holds one request for a module. The injector spawns by Key, looks up the root by RootID, and
 * copies InstanceID and Order onto the module it spawned, where the root later finds and sorts by
 * them.
 */
#pragma once

#include "interfaces/Core.Interface.UI/IUIModule.h"

namespace Core::UI {

/// A derived class carries what its module shows.
class UIModuleInjection : public IUIModuleInjection {
public:
    UIModuleInjection(std::string key, std::string rootID, std::string instanceID, int order = 0)
        : _key(std::move(key)), _rootID(std::move(rootID)), _instanceID(std::move(instanceID)), _order(order) {}

    const std::string& Key() const final { return _key; }
    const std::string& RootID() const final { return _rootID; }
    const std::string& InstanceID() const final { return _instanceID; }
    int Order() const final { return _order; }

private:
    std::string _key;
    std::string _rootID;
    std::string _instanceID;
    int _order;
};

} // namespace Core::UI
