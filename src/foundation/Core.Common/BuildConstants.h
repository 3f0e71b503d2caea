#pragma once

#include "engine/assets/Asset.h"
#include "foundation/Core.Common/Common.h"

namespace Core {

/// What the release pipeline writes into a build.
class BuildConstants final : public Asset {
    ENGINE_TYPE(BuildConstants, Asset)

    /// Loaded on first use, once in a run.
    static const BuildConstants& Current();

    void Describe(Fields& field) override;

    std::string Title;
    std::string ApplicationID;
    std::string ApplicationIDDev;
    /// Two to four dotted numbers. The settings file is the one place that holds it: the build takes the programs'
    /// own from there too.
    std::string ApplicationVersion;
    int BundleVersionCode = 0;
    /// The pipeline's own: both are empty in a build that ships.
    std::string KeystoreName;
    std::string KeystorePass;
    std::string StaticUrl;
    std::string StaticUrlDev;
    std::string BuildFile;
    std::string BuildTime;
    std::string Commit;
};

} // namespace Core
