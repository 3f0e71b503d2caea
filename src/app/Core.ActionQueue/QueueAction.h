#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core {

/// Marks an action of which only the newest should wait: queuing one drops those of its class that wait in its place.
class IQueueActionSingleton {
public:
    virtual ~IQueueActionSingleton() = default;
};

/// Something that takes the screen for a while, such as a window or a tutorial. The current scene's container injects
/// it when it starts, and its bus handlers hear events only while it runs. The log names it by its `ENGINE_TYPE`.
class QueueAction : public Object, public IEventListener {
    ENGINE_TYPE(QueueAction, Object)

    /// Succeeds when the action starts; cancelled if it is given up first.
    Task<> Initiation() const { return _initiation.GetTask(); }
    /// Ends as its work does; cancelled if it is given up.
    Task<> Completion() const { return _completion.GetTask(); }

    virtual std::string ToString() const { return GetType().Name(); }
    bool IsListenerActive() const override { return _initiation.Status() == TaskStatus::Succeeded; }
    bool IsListenerKilled() const override { return _completion.IsDone(); }

    /// For the queue: does the work, and ends the two tasks.
    Task<> Run(CancellationToken token);
    /// Gives the action up.
    void Terminate();

protected:
    /// The work. A change of state cancels the token.
    virtual Task<> Execute(CancellationToken token) = 0;

private:
    CompletionSource<> _initiation;
    CompletionSource<> _completion;
};

} // namespace Core
