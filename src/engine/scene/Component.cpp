/*
 * Drives a component's callbacks and routines from a few flags. Changes go through `Refresh`,
 * which compares the wanted state with the last one and calls only what differs; `Finish` uses it
 * too, to switch the component off before `OnDestroy`. Routines belong to one runner per run,
 * which steps them each frame and cuts them short through cancellation tokens.
 */
#include "engine/scene/Component.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Entity.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/FrameLoop.h"

#include <list>

namespace Engine {
namespace {

class RoutineRunner {
public:
    RoutineRunner() {
        FrameLoop::On(Phase::Routines).Connect([this] { StepAll(); });
    }

    Task<> Start(Routine routine, CancellationSource stop) {
        const auto run = std::make_shared<Run>(std::move(routine), std::move(stop));
        // The run owns this registration, so a strong pointer here would keep the run alive
        // through itself.
        run->onStop = run->stop.Token().Register([weak = std::weak_ptr(run)] {
            if (const auto stopped = weak.lock(); stopped && !stopped->stepping) {
                CutShort(*stopped);
            }
        });
        Step(*run);
        if (!run->done.IsDone()) {
            _runs.push_back(run);
        }
        return run->done.GetTask();
    }

private:
    struct Run {
        Routine routine;
        CancellationSource stop;
        CompletionSource<> done;
        CancellationRegistration onStop;
        std::int64_t steppedIn = 0;
        // Set while the routine's own code runs. A stop from inside it must not destroy the
        // routine under its feet, so the callback leaves that to the end of `Step`.
        bool stepping = false;
    };

    static void Step(Run& run) {
        if (run.done.IsDone()) {
            return;
        }
        run.steppedIn = Time::FrameCount();
        run.stepping = true;
        bool failed = true;
        Guarded([&] {
            run.routine.Step();
            failed = false;
        });
        run.stepping = false;
        // Finishing wins over a stop: a routine that cancels itself in its last step still ends
        // with a result.
        if (!failed && run.routine.IsDone()) {
            run.done.TrySetResult();
        } else if (failed || run.stop.IsCancelled()) {
            CutShort(run);
        }
    }

    static void CutShort(Run& run) {
        run.routine = {};
        run.done.TrySetCancelled();
    }

    void StepAll() {
        for (auto run = _runs.begin(); run != _runs.end();) {
            // A routine started in frame 10 has had its first step in `Start`, so this pass skips
            // it until frame 11. That also covers one started by another routine during the pass,
            // which a list can append without upsetting the iterator.
            if ((*run)->steppedIn != Time::FrameCount()) {
                Step(**run);
            }
            run = (*run)->done.IsDone() ? _runs.erase(run) : std::next(run);
        }
    }

    std::list<std::shared_ptr<Run>> _runs;
};

} // namespace

Entity& Component::Owner() const {
    return Require(_owner);
}

void Component::SetEnabled(bool enabled) {
    const auto alive = weak_from_this().lock();
    _enabled = enabled;
    Refresh();
}

void Component::Destroy() {
    if (!IsDestroyed() && !std::exchange(_doomed, true)) {
        Scene::Current().Doom(*this);
    }
}

void Component::DestroyImmediately() {
    if (_finishing) {
        return;
    }
    // Detaching may drop the last other reference to the component.
    const auto alive = shared_from_this();
    Finish();
    if (_owner) {
        _owner->Detach(*this);
    }
}

bool Component::IsDoomed() const {
    return _doomed || !_owner || _owner->IsDoomed();
}

CancellationToken Component::DestroyToken() {
    if (!_destruction) {
        _destruction.emplace();
        // A token first asked for during or after destruction is already cancelled.
        if (_finishing) {
            _destruction->Cancel();
        }
    }
    return _destruction->Token();
}

Task<> Component::StartRoutine(Routine routine, CancellationToken stop) {
    if (_finishing || !Owner().IsActiveInHierarchy()) {
        return Task<>::FromException(std::make_exception_ptr(Cancelled("The routine's entity is inactive.")));
    }
    if (!_routines) {
        _routines.emplace();
    }
    return PerRun<RoutineRunner>().Start(std::move(routine), CancellationSource::Linked({_routines->Token(), stop}));
}

void Component::StopAllRoutines() {
    // Emptied before cancelling, so that a routine started in response gets a new source and is
    // not stopped with the old ones.
    if (const auto routines = std::exchange(_routines, std::nullopt)) {
        routines->Cancel();
    }
}

void Component::Refresh() {
    const auto isActive = [this] { return _owner && _owner->IsActiveInHierarchy() && !_finishing; };
    if (!isActive()) {
        StopAllRoutines();
    } else if (!std::exchange(_created, true)) {
        Call(&Component::OnCreate);
    }
    // Asked again because `OnCreate` may have changed the answer: if it calls `SetEnabled(false)`,
    // `OnEnable` is never called for it here. `_running` likewise changes before its callback, so
    // a nested `Refresh` sees the new state.
    const bool running = isActive() && _enabled;
    if (std::exchange(_running, running) != running) {
        if (running) {
            Scene::Current().List(*this);
        }
        Call(running ? &Component::OnEnable : &Component::OnDisable);
    }
}

void Component::Call(void (Component::*callback)()) {
    const auto alive = weak_from_this().lock();
    Guarded([&] { (this->*callback)(); });
}

void Component::Finish() {
    if (std::exchange(_finishing, true)) {
        return;
    }
    Refresh();
    if (_created) {
        Call(&Component::OnDestroy);
    }
    if (_destruction) {
        _destruction->Cancel();
    }
}

} // namespace Engine
