/*
 * Turns a conflict into an analytics event that sets the device's user and save IDs beside the
 * server's, together with the result so far.
 */
#include "liveops/Core.Profile.Sync/SynchroTracker.h"

namespace Core::Sync {

// Both profiles of `synchro` must be set, as their IDs are read.
void SynchroTracker::Track(std::string_view event, const Synchro& synchro, SynchroResult result) {
    Properties parameters{
        {"sync_id", synchro.SynchroID},
        {"sync_service", synchro.SynchroService},
        {"user_id_device", synchro.DeviceProfile->UserID()},
        {"user_id_server", synchro.ServerProfile->UserID()},
        {"save_id_device", synchro.DeviceProfile->SaveID()},
        {"save_id_server", synchro.ServerProfile->SaveID()},
        {"sync_result", result},
    };
    _analytics->LogEvent(event, parameters.Cleanup());
}

} // namespace Core::Sync
