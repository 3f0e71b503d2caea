#pragma once

#include "app/Core.Triggers/Trigger.h"
#include "app/Core.Triggers/TriggerData.h"

namespace Core {

/// Finds triggers by their id. An unknown id is a warning.
class TriggerManager final : public Object {
public:
    void Inject(Injector& in) override;

    /// Of two with one id, the first stays.
    void Register(const std::string& triggerID, Ref<ITrigger> trigger);
    void Unregister(const std::string& triggerID) { _triggers.erase(triggerID); }

    void Bind(const std::string& triggerID, Ref<Object> target, std::function<void()> action);
    void Unbind(const std::string& triggerID, const Ref<Object>& target);

private:
    Ref<ITrigger> Find(const std::string& triggerID) const;

    std::unordered_map<std::string, Ref<ITrigger>> _triggers;
};

class TriggersInstaller final : public Installer {
public:
    void Install(Container& container) override;
};

} // namespace Core
