#include "adverts/Core.Advert/AdvertInstaller.h"

#include "adverts/Core.Advert/AdvertRepository.h"

namespace Core::Advert {

void AdvertInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<AdvertSettings>();
}

void AdvertInstaller::Install(Container& container) {
    container.BindInstance(Assets::Load<AdvertSettings>("settings/adverts/AdvertSettings"));
    container.Bind<AdvertRepository>().Eager();
}

} // namespace Core::Advert
