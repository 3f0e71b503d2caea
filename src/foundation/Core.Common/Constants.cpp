/*
 * Keeps three switches in one struct held by PerRun, where they are false until a setter changes
 * them.
 */
#include "foundation/Core.Common/Constants.h"

#include "engine/core/PerRun.h"

namespace Core {
namespace {

// The unnamed namespace keeps this type out of reach of other files, which must go through the
// accessors.
struct Switches {
    bool admin = false;
    bool debug = false;
    bool debugLocales = false;
};

} // namespace

bool Constants::Admin() {
    return Engine::PerRun<Switches>().admin;
}

void Constants::SetAdmin(bool admin) {
    Engine::PerRun<Switches>().admin = admin;
}

bool Constants::Debug() {
    return Engine::PerRun<Switches>().debug;
}

void Constants::SetDebug(bool debug) {
    Engine::PerRun<Switches>().debug = debug;
}

bool Constants::DebugLocales() {
    return Engine::PerRun<Switches>().debugLocales;
}

void Constants::SetDebugLocales(bool debug) {
    Engine::PerRun<Switches>().debugLocales = debug;
}

} // namespace Core
