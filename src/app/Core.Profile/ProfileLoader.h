#pragma once

#include "app/Core.Profile/ProfileManager.h"
#include "app/Core.Profile/ProfileMigration.h"
#include "app/Core.Setup/ISetupable.h"
#include "engine/core/Sealed.h"
#include "foundation/Core.Diagnostics/Diagnostics.h"
#include "interfaces/Core.Interface.Profile/IProfileInitializer.h"

namespace Core {

/// Installs the saved profile, or a newly seeded one. A file that is there but of no use is first put aside, where
/// no later one replaces it.
class ProfileLoader final : public Object, public ISetupable {
    ENGINE_TYPE(ProfileLoader, Object)

    void Inject(Injector& in) override;

    SetupAttribute Attribute() const override { return {.Grant = {SetupID::Profile}}; }
    Task<bool> Setup() override;

private:
    Task<> Restore(std::string text, Seal seal);
    void Create();
    void ReplaceDamaged(std::string_view reason);

    Ref<ProfileManager> _manager;
    Ref<IProfileJsonMigration> _jsonMigration;
    Ref<IProfileDataMigration> _dataMigration;
    Ref<IDiagnostics> _diagnostics;
    std::vector<Ref<IProfileInitializer>> _initializers;
};

class ProfileInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Core
