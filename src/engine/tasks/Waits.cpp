#include "engine/tasks/Waits.h"

#include "engine/core/PerRun.h"
#include "engine/tasks/Recycling.h"

#include <algorithm>
#include <iterator>

namespace Engine {
namespace {

/// The waits that look, in one phase of each frame, whether they are over. A wait that has ended leaves its record and
/// the memory of its state for the next, so that a timer which waits again and again allocates nothing.
class WaitList {
public:
    Task<> Add(std::function<bool()> isOver, const CancellationToken& token) {
        std::unique_ptr<Wait> wait = _spare.empty() ? std::make_unique<Wait>() : TakeSpare();
        wait->state =
            std::allocate_shared<Detail::TaskStateOf<void>>(Detail::RecyclingAllocator<Detail::TaskStateOf<void>>());
        wait->isOver = std::move(isOver);
        Task<> task(wait->state);
        wait->token = token;
        wait->registration = token.Register([state = wait->state.get()] { Cancel(*state); });
        _waits.push_back(std::move(wait));
        return task;
    }

    void Run() {
        // Waits that begin meanwhile lie beyond `count`, and have their first turn next time.
        for (std::size_t i = 0, count = _waits.size(); i < count; ++i) {
            Test(*_waits[i]);
        }
        // They end only once the list is whole again: what a predicate holds may begin a wait as it goes.
        for (auto& wait : _waits) {
            if (!wait->IsWanted()) {
                _ended.push_back(std::move(wait));
            }
        }
        std::erase(_waits, nullptr);
        for (const auto& wait : _ended) {
            wait->Clear();
        }
        std::ranges::move(_ended, std::back_inserter(_spare));
        _ended.clear();
        // What a scene's end cancels all at once is more than its waits will need again.
        if (_spare.size() > MostSpare) {
            _spare.resize(MostSpare);
        }
    }

    ~WaitList() {
        for (const auto& wait : std::exchange(_waits, {})) {
            Cancel(*wait->state);
        }
    }

private:
    struct Wait {
        std::shared_ptr<Detail::TaskState> state;
        std::function<bool()> isOver;
        CancellationToken token; // A linked source follows its parents only while something holds it.
        CancellationRegistration registration;

        bool IsWanted() const { return state->Status() == TaskStatus::Pending && state.use_count() > 1; }

        void Clear() {
            registration = {};
            token = {};
            isOver = nullptr;
            state.reset();
        }
    };

    static constexpr std::size_t MostSpare = 256;

    static void Cancel(Detail::TaskState& state) { state.Finish(std::make_exception_ptr(Cancelled())); }

    static void Test(Wait& wait) {
        std::exception_ptr failure;
        try {
            if (!wait.IsWanted() || wait.state->IsAwaitedInVain() || !wait.isOver()) {
                return;
            }
        } catch (...) {
            failure = std::current_exception();
        }
        wait.state->Finish(failure);
    }

    std::unique_ptr<Wait> TakeSpare() {
        std::unique_ptr<Wait> wait = std::move(_spare.back());
        _spare.pop_back();
        return wait;
    }

    std::vector<std::unique_ptr<Wait>> _waits;
    std::vector<std::unique_ptr<Wait>> _ended;
    std::vector<std::unique_ptr<Wait>> _spare;
};

struct WaitLists {
    WaitLists() {
        for (std::size_t phase = 0; phase < PhaseCount; ++phase) {
            FrameLoop::On(static_cast<Phase>(phase)).Connect([this, phase] { lists[phase].Run(); });
        }
    }

    std::array<WaitList, PhaseCount> lists;
};

Task<> WaitIn(Phase phase, std::function<bool()> isOver, const CancellationToken& token) {
    return PerRun<WaitLists>().lists[static_cast<std::size_t>(phase)].Add(std::move(isOver), token);
}

/// The clock is a template argument, so that the predicate is small enough to be held without allocating.
template <double (*Clock)()>
Task<> DelayOn(double seconds, const CancellationToken& token) {
    if (!(seconds >= 0)) {
        return {};
    }
    // The deltas are summed in floating point: without the allowance 30 frames of 1/60 s could fall short of 0.5 s.
    constexpr double allowance = 1e-6;
    const auto isOver = [frame = Time::FrameCount(), end = Clock() + seconds - allowance] {
        return Time::FrameCount() > frame && Clock() >= end;
    };
    return WaitIn(Phase::Routines, isOver, token);
}

/// A task that is decided by others. It holds them and they do not hold it, so dropping it drops its interest in them.
struct Combined : Detail::TaskStateOf<int> {
    using Rule = void (*)(Combined&, int index, const std::exception_ptr& failure);

    static std::shared_ptr<Combined> Of(const std::vector<Task<>>& tasks, Rule rule) {
        const auto combined = std::make_shared<Combined>();
        combined->DemandObservation();
        combined->inputs = tasks;
        combined->remaining = tasks.size();
        for (int index = 0; const Task<>& task : tasks) {
            task.WhileHeld(combined, [state = combined.get(), rule, index] {
                if (state->Status() == TaskStatus::Pending) {
                    rule(*state, index, state->inputs[index].Exception());
                }
            });
            ++index;
        }
        return combined;
    }

    void Decide(int index, const std::exception_ptr& failure) {
        if (Status() == TaskStatus::Pending) {
            value = index;
            const auto released = std::exchange(inputs, {});
            Finish(failure);
        }
    }

    std::vector<Task<>> inputs;
    std::size_t remaining = 0;
    CancellationToken token;
    CancellationRegistration registration;
};

void DecideOnFirst(Combined& state, int index, const std::exception_ptr& failure) {
    state.Decide(index, failure);
}

void DecideOnLast(Combined& state, int index, const std::exception_ptr& failure) {
    if (failure || --state.remaining == 0) {
        state.Decide(index, failure);
    }
}

/// No coroutine, for that would hold the task, and so keep a predicate running, after its own waiter has gone.
struct Suppressed : Detail::TaskStateOf<bool> {
    void Decide() {
        const std::exception_ptr failure = std::exchange(input, {}).Exception();
        value = IsCancellation(failure);
        Finish(*value ? nullptr : failure);
    }

    Task<> input;
};

} // namespace

void HookWaits() {
    PerRun<WaitLists>();
}

Task<> NextPhase(Phase phase, CancellationToken token) {
    return WaitIn(phase, [] { return true; }, token);
}

Task<> EndOfFrame(CancellationToken token) {
    return NextPhase(Phase::EndOfFrame, std::move(token));
}

Task<> NextFrame(CancellationToken token) {
    return Frames(1, std::move(token));
}

Task<> Frames(int count, CancellationToken token) {
    return WaitIn(Phase::Routines, [end = Time::FrameCount() + count] { return Time::FrameCount() >= end; }, token);
}

Task<> Delay(double seconds, CancellationToken token) {
    return DelayOn<Time::Elapsed>(seconds, token);
}

Task<> RealDelay(double seconds, CancellationToken token) {
    return DelayOn<Time::UnscaledElapsed>(seconds, token);
}

Task<> Until(std::function<bool()> predicate, CancellationToken token) {
    return WaitIn(Phase::Routines, std::move(predicate), token);
}

Task<> While(std::function<bool()> predicate, CancellationToken token) {
    return Until([predicate = std::move(predicate)] { return !predicate(); }, std::move(token));
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    return tasks.empty() ? Task<>() : Task<>(Combined::Of(tasks, DecideOnLast));
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
    if (tasks.empty()) {
        throw ArgumentError("There is no task to wait for.");
    }
    return Task<int>(Combined::Of(tasks, DecideOnFirst));
}

Task<> WithCancellation(Task<> task, CancellationToken token) {
    if (token.IsCancelled()) {
        return Task<>::FromException(std::make_exception_ptr(Cancelled()));
    }
    const auto combined = Combined::Of({task}, DecideOnFirst);
    combined->registration = token.Register([state = combined.get()] {
        const auto alive = state->shared_from_this();
        state->Decide(0, std::make_exception_ptr(Cancelled()));
    });
    combined->token = std::move(token);
    return Task<>(combined);
}

Task<bool> SuppressCancellation(Task<> task) {
    const auto suppressed = std::make_shared<Suppressed>();
    suppressed->DemandObservation();
    suppressed->input = task;
    task.WhileHeld(suppressed, [state = suppressed.get()] { state->Decide(); });
    return Task<bool>(suppressed);
}

} // namespace Engine
