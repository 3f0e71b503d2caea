#pragma once

#include "foundation/Core.Common/AssetReference.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// A piece of interface that a screen receives at run time: an alert's icon, a tooltip's line, a widget on the HUD.
class IUIModule {
public:
    virtual ~IUIModule() = default;

    virtual const std::string& InstanceID() const = 0;
};

class IUIModuleInitializable {
public:
    virtual ~IUIModuleInitializable() = default;

    virtual Task<> Initialize(CancellationToken token) = 0;
};

/// The request for a module.
class IUIModuleInjection {
public:
    virtual ~IUIModuleInjection() = default;

    /// The address or GUID of the module's template.
    virtual const std::string& Key() const = 0;
    /// Which root of the screen takes it.
    virtual const std::string& RootID() const = 0;
    /// Its name within that root.
    virtual const std::string& InstanceID() const = 0;
    virtual int Order() const = 0;

    /// What a derived class carries takes no part.
    bool operator==(const IUIModuleInjection& other) const {
        return Key() == other.Key() && RootID() == other.RootID() && InstanceID() == other.InstanceID() &&
               Order() == other.Order();
    }
};

using Injections = std::vector<std::shared_ptr<IUIModuleInjection>>;

class IInjectionData {
public:
    virtual ~IInjectionData() = default;

    virtual const std::string& Context() const = 0;
    virtual int Priority() const = 0;
    virtual const TemplateReference& View() const = 0;
};

/// A source of modules for the screens, such as a campaign.
class IInjectionProvider {
public:
    virtual ~IInjectionProvider() = default;

    virtual Injections GetInjections(std::string_view context) = 0;
};

} // namespace Core::UI
