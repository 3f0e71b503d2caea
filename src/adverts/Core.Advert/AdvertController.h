#pragma once

#include "adverts/Core.Advert/AdvertPlacement.h"
#include "adverts/Core.Advert/AdvertRepository.h"
#include "interfaces/Core.Interface.Advert/IAdvertManager.h"

namespace Core::Advert {

/// Runs the placements of the configuration that applies when its scene starts, until that scene ends.
class AdvertController final : public Object, public IInitializable, public ITickable, public IDisposable {
public:
    void Inject(Injector& in) override;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    void Produce(const AdvertConfig& config, const std::shared_ptr<AdvertPlacementConfig>& placement);

    Ref<Container> _container;
    Ref<AdvertRepository> _repository;
    Ref<IAdvertManager> _manager;
    Ref<IAdvertProvider> _provider;
    Ref<RequirementChecker> _checker;

    std::vector<std::shared_ptr<AdvertPlacement>> _placements;
};

/// Listed by the scenes that have adverts.
class AdvertSceneInstaller final : public Installer {
    ENGINE_TYPE(AdvertSceneInstaller, Installer)

    void Install(Container& container) override { container.Bind<AdvertController>(); }
};

} // namespace Core::Advert
