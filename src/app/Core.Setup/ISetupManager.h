#pragma once

#include "app/Core.Setup/ISetupable.h"
#include "foundation/Core.Diagnostics/Diagnostics.h"

namespace Core {

struct RequiredSetup {
    /// What the game waits for before it leaves its first state.
    static inline const std::vector<SetupID> ID_LIST{SetupID::LiveOps, SetupID::Localization, SetupID::Profile,
                                                     SetupID::GDPR, SetupID::ProfileSync};
};

/// Starts the services, each as soon as its dependencies are granted.
class ISetupManager {
public:
    virtual ~ISetupManager() = default;

    /// Begins start-up, and ends when all of `ids` are granted. There is no time limit.
    virtual Task<> Setup(std::vector<SetupID> ids, Scope scope) = 0;
    virtual bool IsReady(SetupID id) const = 0;
    virtual bool IsReady(const std::vector<SetupID>& ids) const = 0;
    /// The share of `ids` that is granted; 1 for none.
    virtual float Progress(const std::vector<SetupID>& ids) const = 0;
    /// For a service that is not bound in the project container.
    virtual void Register(Ref<ISetupable> setupable) = 0;
};

} // namespace Core
