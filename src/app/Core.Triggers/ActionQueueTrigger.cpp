/*
 * Turns a fired trigger's action into an entry of the action queue, under the trigger priority,
 * instead of running it on the spot.
 */
#include "app/Core.Triggers/ActionQueueTrigger.h"

namespace Core {
namespace {

class TriggerQueueAction final : public QueueAction {
    ENGINE_TYPE(TriggerQueueAction, QueueAction)

    explicit TriggerQueueAction(std::function<void()> action) : _action(std::move(action)) {}

private:
    // The action is synchronous, so the returned task is already complete and the queue has
    // nothing further to wait for.
    Task<> Execute(CancellationToken) override {
        _action();
        return {};
    }

    std::function<void()> _action;
};

} // namespace

void ActionQueueTrigger::Execute(const std::function<void()>& action) {
    _queue->Execute(TriggerActionPriorities::Trigger, std::make_shared<TriggerQueueAction>(action));
}

} // namespace Core
