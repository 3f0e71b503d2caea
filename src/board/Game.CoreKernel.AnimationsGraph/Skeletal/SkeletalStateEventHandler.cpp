/*
 * Builds a lookup from clip names to wired events on creation, and emits the matching event when
 * it is handed a track.
 */
#include "board/Game.CoreKernel.AnimationsGraph/Skeletal/SkeletalStateEventHandler.h"

namespace Game::CoreKernel {

void SkeletalStateEventHandler::TrackCallback::Describe(Fields& field) {
    field("TrackName", TrackName);
    field("OnStart", OnStart);
}

void SkeletalStateEventHandler::Describe(Fields& field) {
    field("_trackCallbacks", _trackCallbacks);
    Super::Describe(field);
}

void SkeletalStateEventHandler::SubscribeTrack(const TrackEntry& track) const {
    // Nothing is attached to the track. A clip without a callback is passed over silently.
    if (const WiredEvent* event = _trackCallbacksDictionary.Find(track.Name)) {
        event->Emit();
    }
}

void SkeletalStateEventHandler::OnCreate() {
    for (const TrackCallback& callback : _trackCallbacks) {
        // Names must be unique, as the lookup holds one event for each.
        if (!_trackCallbacksDictionary.TryAdd(callback.TrackName, callback.OnStart)) {
            throw ArgumentError("The clip \"{}\" has two callbacks", callback.TrackName);
        }
    }
}

} // namespace Game::CoreKernel
