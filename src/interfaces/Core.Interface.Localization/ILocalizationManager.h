#pragma once

#include "interfaces/Core.Interface.Localization/ILocalizable.h"
#include "interfaces/Core.Interface.Localization/ILocalizationProvider.h"
#include "interfaces/Core.Interface.Localization/LocalizationText.h"

namespace Core::Localization {

class ILocalizationManager {
public:
    virtual ~ILocalizationManager() = default;

    virtual Locale GetLocale() const = 0;

    virtual void AddLocalizable(Engine::Ref<ILocalizable> holder) = 0;
    virtual void RemoveLocalizable(Engine::Ref<ILocalizable> holder) = 0;

    /// `Localize("shop.title")`, or `Localize({"common.level", 12})`. An unknown key is logged and comes back as it is.
    virtual std::string Localize(const LocalizationText& text) const = 0;

    /// Adds the provider's table. Where tables share a key, the first text stays.
    virtual Engine::Task<> Register(std::shared_ptr<ILocalizationProvider> provider) = 0;
    virtual void Unregister(std::string_view id) = 0;
    virtual void Unregister(const ILocalizationProvider& provider) = 0;
};

} // namespace Core::Localization
