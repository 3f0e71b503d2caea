/*
 * Holds waiting actions in groups ordered by place and runs them one after another, each with an
 * executor of its own. Enqueue files an action under its configured group, LateTick or Execute
 * starts RunAll, and RunAll asks Dequeue for the next until nothing may start. The flags expect
 * Terminate, Prepare and Execute in that order at a change of state: the first empties and shuts
 * the queue, the second lets actions in again and resets the count, and the third lets them start.
 */
#include "app/Core.ActionQueue/ActionQueue.h"

#include "engine/assets/Assets.h"

namespace Core {

void ActionQueue::Inject(Injector& in) {
    in(_stateHolder);
    in(_config);
}

void ActionQueue::Enqueue(std::string_view priority, std::shared_ptr<QueueAction> action) {
    if (!TryAdd(priority, action)) {
        action->Terminate();
    }
}

void ActionQueue::Execute(std::string_view priority, std::shared_ptr<QueueAction> action) {
    // An action that has outlived its state is no company for a new one, which would get its cancelled token.
    if (!_holding && _executor && !_executor->IsCancelled() && Passes(priority)) {
        // It takes no place in a group here, so the limit neither stops it nor counts it.
        _executor->Execute(std::move(action)).Forget();
    } else {
        Enqueue(priority, std::move(action));
    }
}

std::shared_ptr<const void> ActionQueue::Reserve(std::vector<std::string> passing) {
    // The queue keeps only a weak pointer, so the caller's handle decides how long the reservation
    // lasts.
    auto reservation = std::make_shared<const std::vector<std::string>>(std::move(passing));
    _reservations.push_back(reservation);
    return reservation;
}

bool ActionQueue::Passes(std::string_view priority) const {
    const ActionPriority* entry = _reservations.empty() ? nullptr : _config->GetActionPriority(State(), priority);
    return std::ranges::all_of(_reservations, [&](const auto& reservation) {
        const auto passing = reservation.lock();
        // A handle that was let go blocks nothing, even before LateTick removes it. With
        // "Tutorial" reserved, an action passes if its own priority name or its group is
        // "Tutorial".
        return !passing || std::ranges::find(*passing, priority) != passing->end() ||
               (entry && std::ranges::find(*passing, entry->Group) != passing->end());
    });
}

bool ActionQueue::CanStart() const {
    return std::ranges::any_of(_groups, [this](const auto& pair) {
        return pair.second.Has([this](const ActionPriority& priority) { return Passes(priority.Action); });
    });
}

bool ActionQueue::TryAdd(std::string_view priority, const std::shared_ptr<QueueAction>& action) {
    if (_refusing) {
        Log::Warning("[ActionQueue] Enqueue: ActionQueue is blocked!");
        return false;
    }
    const ActionPriority* entry = _config->GetActionPriority(State(), priority);
    if (!entry) {
        Log::Warning("[ActionQueue] Enqueue: Action Priority is not defined for {} on {}!", priority, State());
        return false;
    }
    const ActionPriorityGroup* group = _config->GetGroup(entry->Group);
    if (!group) {
        Log::Warning("[ActionQueue] Enqueue: Action Group \"{}\" is not defined for {}!", entry->Group, priority);
        return false;
    }
    _groups.try_emplace(_config->GetGroupPriority(group->ID), *group).first->second.Add(*entry, action);
    return true;
}

void ActionQueue::Terminate() {
    Log::Info("[ActionQueue] Terminate at {}", State());
    // Both are set before any action is terminated, so code that wakes on that can neither enqueue
    // nor start anything.
    _refusing = _holding = true;

    std::vector<std::shared_ptr<QueueAction>> waiting;
    for (auto& [place, group] : std::exchange(_groups, {})) {
        while (group.Count() > 0) {
            waiting.push_back(group.Take().Action);
        }
    }
    if (!waiting.empty()) {
        Log::Warning("[ActionQueue] Terminate: clear {} action(s) from queue!", waiting.size());
    }
    std::ranges::for_each(waiting, &QueueAction::Terminate);

    // The copy keeps the executor alive if cancelling it resumes RunAll, which clears the member.
    if (const auto executor = _executor) {
        executor->Cancel();
    }
}

void ActionQueue::Prepare() {
    Log::Info("[ActionQueue] Prepare at {}", State());
    // The startup limit holds for the state that follows Init, the runtime limit for later ones.
    _executionLimit = _config->GetLimit(StateName(_stateHolder->PrevState()) == GameStates::Init);
    _executed = 0;
    _refusing = false;
}

void ActionQueue::Execute() {
    _holding = false;
    // If an action is still running, its RunAll goes on and takes the new actions when that one
    // ends.
    if (!_executor) {
        RunAll().Forget();
    }
}

void ActionQueue::LateTick() {
    std::erase_if(_reservations, [](const auto& reservation) { return reservation.expired(); });
    if (!_disposed && !_holding && !_executor && CanStart()) {
        RunAll().Forget();
    }
}

std::optional<QueueActionGroup::Entry> ActionQueue::Dequeue() {
    const auto passes = [this](const ActionPriority& priority) { return Passes(priority.Action); };
    while (!_disposed && !_holding) {
        const auto found = std::ranges::find_if(_groups, [&](const auto& pair) { return pair.second.Has(passes); });
        if (found == _groups.end()) {
            break;
        }
        QueueActionGroup& group = found->second;
        // Read before the group may be erased below. With a limit of 3, counts 0 to 2 let a
        // limited group's action through; at 3 it is terminated and the search goes on.
        const bool allowed = group.IsLimitless() || _executed < _executionLimit;
        QueueActionGroup::Entry entry = group.Take(passes);
        if (group.Count() == 0) {
            _groups.erase(found);
        }
        if (allowed) {
            return entry;
        }
        Log::Warning("[ActionQueue] Dequeue: {} is SKIPPED due to execution limit!", entry.Action->ToString());
        entry.Action->Terminate();
    }
    return std::nullopt;
}

Task<> ActionQueue::RunAll() {
    Log::Info("[ActionQueue] Execute at {}. Queue:\n{}", State(), ToString());
    while (const auto entry = Dequeue()) {
        // A fresh one for each queued action, since a completion can be settled and a token
        // cancelled only once.
        const auto executor = _executor = std::make_shared<ActionQueueExecutor>();
        executor->Execute(entry->Action).Forget();
        const std::exception_ptr failure = co_await executor->Completion().Settled();

        // No wait follows until the next executor is set, so LateTick finds no gap in which to
        // start a second loop.
        _executor = nullptr;
        if (failure) {
            executor->Cancel();
        } else if (entry->Countable) {
            // Failed and cancelled actions use up none of the limit.
            ++_executed;
        }
        Log::Info("[ActionQueue] {} executed - {}/{}. Queue:\n{}", entry->Action->ToString(), _executed,
                  _executionLimit, ToString());
    }
    Log::Info("[ActionQueue] Execute at {} is COMPLETE - {}/{}!", State(), _executed, _executionLimit);
}

std::string ActionQueue::ToString() const {
    std::vector<std::string> groups;
    for (const auto& [place, group] : _groups) {
        groups.push_back(group.ToString());
    }
    return groups.empty() ? "EMPTY!" : Join(groups, "\n");
}

void ActionQueueInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<ActionPriorityConfig>();
}

void ActionQueueInstaller::Install(Container& container) {
    container.BindDefault<ActionPriorityConfig>(
        [] { return Assets::Load<ActionPriorityConfig>("settings/app/ActionPriorityConfig"); });
    container.Bind<ActionQueue>();
}

} // namespace Core
