/*
 * Previews a fly animation by launching copies of a projectile together and waiting for them all.
 * The index gives each copy its place in the burst.
 */
#include "fx/Core.Fly/FlyDebug.h"

#include "engine/scene/WiredEvent.h"

namespace Core::Fly {

void FlyDebug::Describe(Fields& field) {
    field("_projectile", _projectile);
    field("_source", _source);
    field("_to", _to);
    field("_count", _count);
    field("_animation", _animation);
}

void FlyDebug::Expose(Actions& action) {
    action("Test", &FlyDebug::Test);
}

Task<> FlyDebug::Test() {
    if (!IsActiveAndEnabled()) {
        throw StateError("Start play mode in FlyDebug scene");
    }
    // Cancels the flights of an earlier preview, whose copies are then destroyed by their own
    // cleanup.
    const CancellationToken token = _preview.Restart();
    std::vector<Task<>> flights;
    // At least one copy flies, even with the default count of 0.
    for (int index = 0; index < std::max(_count, 1); ++index) {
        flights.push_back(FlyCopy(index, token));
    }
    // Cancellation is the normal end of a preview that was restarted, so only other failures are
    // logged.
    if (const auto failure = co_await WhenAll(std::move(flights)).Settled(); failure && !IsCancellation(failure)) {
        Log::Error(MessageOf(failure));
    }
}

Task<> FlyDebug::FlyCopy(int index, CancellationToken token) {
    const Ref<Entity> copy = _projectile->Clone(_source->Parent());
    // Runs on success, failure and cancellation alike; the check covers a copy that is already
    // gone.
    const Finally destroy([&] {
        if (copy) {
            copy->Destroy();
        }
    });
    const auto to = std::make_shared<Lerping::AnimationTargetTransform>(_to, true);
    co_await _flySystem->Play(*copy, *_source, to, Require(_animation).Processors(), index, token);
}

} // namespace Core::Fly
