/*
 * Turns injection requests into modules placed under the roots. Inject reuses the module that the
 * root already holds, or spawns one from the pool, initialises it and only then places it. The
 * queue lists the requests in progress, which lets Inject refuse an equal one and Reject cancel
 * one. Coroutines suspend in between, so roots and instances are tested again after a wait.
 */
#include "ui/Core.UI/Modules/UIModuleInjector.h"

#include "foundation/Core.Common/ContainerContext.h"
#include "foundation/Core.Common/Extensions/EntityExtensions.h"

namespace Core::UI {

void UIModuleInjector::Describe(Fields& field) {
    field("_roots", _roots);
}

Task<Ref<IUIModule>> UIModuleInjector::Inject(std::shared_ptr<IUIModuleInjection> injection, CancellationToken token) {
    // The null test must come first, since FindPending dereferences the injection. A new module is
    // not in its root until it is initialised, so the queue is what stops an equal request from
    // spawning a second one.
    const Ref<UIModuleRoot> root = injection && !FindPending(*injection) ? FindRoot(injection->RootID()) : nullptr;
    if (!root) {
        co_return nullptr;
    }
    const CancellationSource own;
    // Cancelled by Reject through the queued source, or by the caller.
    const auto linked = CancellationSource::Linked({own.Token(), token});
    _queue.push_back({injection, own});
    // Matches the source and not the injection: after Clear an equal request may be queued, and
    // its entry has to stay.
    const Finally done(
        [&] { std::erase_if(_queue, [&](const Pending& pending) { return pending.cancellation == own; }); });

    Ref<UIModule> module = root->Find(injection->InstanceID());
    const bool isNew = !module;
    try {
        if (isNew) {
            module = co_await Spawn(injection, root, linked.Token());
        }
        if (module) {
            // A new module gets the caller's token alone, so Reject does not interrupt its
            // OnInitialize. The check that follows then throws, and the module is removed instead
            // of placed.
            co_await module->Initialize(injection, isNew ? token : linked.Token());
            linked.Token().ThrowIfCancelled();
            if (isNew) {
                root->Place(*module);
            }
        }
        co_return module;
    } catch (...) {
        Log::UnlessCancelled();
    }
    // A module that was already in place also leaves the root when its new initialisation fails or
    // is cancelled.
    if (root) {
        root->Remove(module);
    }
    co_return nullptr;
}

Task<> UIModuleInjector::InjectAll(const Injections& injections) {
    std::vector<Task<>> requests;
    for (const auto& injection : injections) {
        requests.push_back(Inject(injection));
    }
    return WhenAll(std::move(requests));
}

void UIModuleInjector::Reject(const std::shared_ptr<IUIModuleInjection>& injection) {
    if (!injection) {
        return;
    }
    if (const Pending* pending = FindPending(*injection)) {
        // Cancels through a copy, because Inject erases the queue entry when it ends, and pending
        // points into that queue.
        CancellationSource(pending->cancellation).Cancel();
    } else if (const Ref<UIModuleRoot> root = FindRoot(injection->RootID())) {
        root->Remove(root->Find(injection->InstanceID()));
    }
}

void UIModuleInjector::RejectAll() {
    for (const Ref<UIModuleRoot>& root : _roots) {
        while (root && !root->Modules().empty()) {
            // Remove takes its Ref by value, so the front element can be erased while it is being
            // removed.
            root->Remove(root->Modules().front());
        }
    }
    OnRejectAll();
}

void UIModuleInjector::Clear() {
    _pool->Clear();
    // Nothing is cancelled here: the requests run on, but Reject can no longer find them and an
    // equal one is accepted.
    _queue.clear();
}

void UIModuleInjector::OnCreate() {
    for (const Ref<UIModule>& module : Get<UIModule>()) {
        _pool->Insert(module->RuntimeKey(), module->Owner(), true);
    }
}

// The pointer is into the queue and holds only until that changes.
const UIModuleInjector::Pending* UIModuleInjector::FindPending(const IUIModuleInjection& injection) const {
    const auto found =
        std::ranges::find_if(_queue, [&](const Pending& pending) { return *pending.injection == injection; });
    return found == _queue.end() ? nullptr : &*found;
}

Ref<UIModuleRoot> UIModuleInjector::FindRoot(std::string_view id) const {
    const auto found =
        std::ranges::find_if(_roots, [&](const Ref<UIModuleRoot>& root) { return root && root->ID() == id; });
    return found == _roots.end() ? nullptr : *found;
}

Task<Ref<UIModule>> UIModuleInjector::Spawn(std::shared_ptr<IUIModuleInjection> injection, Ref<UIModuleRoot> root,
                                            CancellationToken token) {
    const Ref<Entity> instance = co_await _pool->Spawn(injection->Key(), root->Owner(), token);
    // Each exit before Dismiss, an exception included, returns the instance to the pool.
    Finally giveBack([&] {
        if (instance) {
            AssetPool::Despawn(instance.Get());
        }
    });
    // Tested before the error below, so that a cancelled spawn is not logged as a failed one.
    if (token.IsCancelled()) {
        co_return nullptr;
    }
    UIModule* module = instance && root ? instance->GetComponent<UIModule>() : nullptr;
    if (!module) {
        Log::Error("[{0}] Pool spawn error for {1} {2}", "UIModuleInjection", injection->Key(),
                   injection->InstanceID());
        co_return nullptr;
    }
    if (!ContainerContext::Instance().IsValid()) {
        Log::Error("[UIModuleInjection] There is no container to inject {} {} with", injection->Key(),
                   injection->InstanceID());
        co_return nullptr;
    }
    ContainerContext::Instance().InjectEngineObject(*instance);
    // A pooled instance still carries the values of its last use, and Find and Place depend on
    // these.
    module->_instanceID = injection->InstanceID();
    module->_order = injection->Order();
    ResetTransform(*instance);
    giveBack.Dismiss();
    co_return module;
}

} // namespace Core::UI
