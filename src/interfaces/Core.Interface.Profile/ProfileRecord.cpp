/*
 * One flag in per-run state serves all records, so a change to any of them marks the whole profile
 * unsaved.
 */
#include "interfaces/Core.Interface.Profile/ProfileRecord.h"

namespace Core {
namespace {

struct Changes {
    bool unsaved = false;
};

} // namespace

bool ProfileRecord::Dirty() {
    return PerRun<Changes>().unsaved;
}

void ProfileRecord::SetDirty() {
    PerRun<Changes>().unsaved = true;
}

void ProfileRecord::Reset() {
    PerRun<Changes>().unsaved = false;
}

} // namespace Core
