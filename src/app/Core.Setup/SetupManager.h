#pragma once

#include "app/Core.Setup/ISetupManager.h"

namespace Core {

class SetupManager final : public Object, public ISetupManager {
public:
    void Inject(Injector& in) override;

    Task<> Setup(std::vector<SetupID> ids, Scope scope) override;
    bool IsReady(SetupID id) const override;
    bool IsReady(const std::vector<SetupID>& ids) const override;
    float Progress(const std::vector<SetupID>& ids) const override;
    void Register(Ref<ISetupable> setupable) override;

private:
    enum class SetupStatus { Waiting, Loading, Failure, Success };

    struct SetupData {
        Ref<ISetupable> service;
        SetupAttribute attribute;
        SetupStatus status = SetupStatus::Waiting;
    };

    void StartReadyServices();
    Task<> Run(std::shared_ptr<SetupData> data);

    Ref<EventDispatcher> _dispatcher;
    std::vector<std::shared_ptr<SetupData>> _services;
    bool _initialized = false;
    Scope _scope;
};

class SetupInstaller final : public Installer {
public:
    void Install(Container& container) override { container.Bind<SetupManager>().Eager(); }
};

} // namespace Core
