/*
 * Loads the build settings asset and ties its stored field names to the members.
 */
#include "foundation/Core.Common/BuildConstants.h"

#include "engine/assets/Assets.h"

namespace Core {

const BuildConstants& BuildConstants::Current() {
    struct Loaded {
        // Held by the per-run slot, which keeps the reference that `Current` returns valid for as
        // long as the slot lives.
        std::shared_ptr<BuildConstants> asset = Assets::Load<BuildConstants>("settings/BuildConstants");
    };
    return *PerRun<Loaded>().asset;
}

void BuildConstants::Describe(Fields& field) {
    // These strings are the stored names, so a member can be renamed freely but its string cannot.
    field("_title", Title);
    field("_applicationID", ApplicationID);
    field("_applicationIDDev", ApplicationIDDev);
    field("_applicationVersion", ApplicationVersion);
    field("_bundleVersionCode", BundleVersionCode);
    field("_keystoreName", KeystoreName);
    field("_keystorePass", KeystorePass);
    field("_staticUrl", StaticUrl);
    field("_staticUrlDev", StaticUrlDev);
    field("_buildFile", BuildFile);
    field("_buildTime", BuildTime);
    field("_commit", Commit);
}

} // namespace Core
