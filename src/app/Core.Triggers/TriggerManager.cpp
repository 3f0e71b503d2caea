/*
 * Collects the bound triggers into a table by id and forwards binding and unbinding to the one
 * that is named. The table is filled on injection, so calls made before that find nothing. Ids
 * often come from settings, so a wrong one is logged and otherwise ignored.
 */
#include "app/Core.Triggers/TriggerManager.h"

#include "app/Core.Triggers/ApplicationTriggers.h"

namespace Core {

void TriggerManager::Inject(Injector& in) {
    // Gathers by interface, so a new trigger needs no change here. Its id is the name of its type.
    std::vector<Ref<ITrigger>> bound;
    in.All(bound);
    for (const Ref<ITrigger>& trigger : bound) {
        Register(trigger->ID(), trigger);
    }
}

void TriggerManager::Register(const std::string& triggerID, Ref<ITrigger> trigger) {
    // An existing entry is left untouched by try_emplace, and the bindings already made on that
    // trigger stay in force.
    if (!_triggers.try_emplace(triggerID, std::move(trigger)).second) {
        Log::Warning("[Trigger] Register: {} is already registered!", triggerID);
    }
}

void TriggerManager::Bind(const std::string& triggerID, Ref<Object> target, std::function<void()> action) {
    if (const Ref<ITrigger> trigger = Find(triggerID)) {
        trigger->Bind(std::move(target), std::move(action));
    }
}

void TriggerManager::Unbind(const std::string& triggerID, const Ref<Object>& target) {
    if (const Ref<ITrigger> trigger = Find(triggerID)) {
        trigger->Unbind(target);
    }
}

// Logs and returns null for an unknown id, so callers must check the result before using it.
Ref<ITrigger> TriggerManager::Find(const std::string& triggerID) const {
    const auto found = _triggers.find(triggerID);
    if (found == _triggers.end()) {
        Log::Warning("[Trigger] Bind: {} is not registered!", triggerID);
        return nullptr;
    }
    return found->second;
}

void TriggersInstaller::Install(Container& container) {
    // Eager, so that the manager exists without anyone having to ask for it first.
    container.Bind<TriggerManager>().Eager();
    container.Bind<ApplicationStartedTrigger>();
    container.Bind<GameStateChangedTrigger>();
    container.Bind<GameStateChangeTrigger>();
    container.Bind<FocusTrigger>();
}

} // namespace Core
