#pragma once

#include "ui/Core.UI/Modules/UIModule.h"

namespace Core::UI {

/// A component beside a root that sorts its modules, in place of their `Order`.
class IUIModuleComparer {
public:
    virtual ~IUIModuleComparer() = default;

    virtual bool Precedes(const UIModule& first, const UIModule& second) const = 0;
};

/// A named place for modules, which are its children.
class UIModuleRoot final : public Component {
    ENGINE_TYPE(UIModuleRoot, Component)

    void Describe(Fields& field) override;

    const std::string& ID() const { return _id; }
    const std::vector<Ref<UIModule>>& Modules() const { return _injections; }

private:
    friend class UIModuleInjector;

    Ref<UIModule> Find(std::string_view instanceID) const;
    void Place(UIModule& module);
    /// Back to the pool.
    void Remove(Ref<UIModule> module);

    std::string _id;
    std::vector<Ref<UIModule>> _injections;
};

} // namespace Core::UI
