#pragma once

#include "interfaces/Core.Interface.UI/IUIModule.h"

namespace Core::UI {

class InjectionData final : public Object, public IInjectionData {
    ENGINE_TYPE(InjectionData, Object)

    void Describe(Fields& field) override;

    const std::string& Context() const override { return _context; }
    int Priority() const override { return _priority; }
    const TemplateReference& View() const override { return _view; }

private:
    std::string _context;
    int _priority = 0;
    TemplateReference _view;
};

/// Which module an offer or a campaign shows in which place of the interface.
class InjectionSettings final : public Object {
    ENGINE_TYPE(InjectionSettings, Object)

    void Describe(Fields& field) override;

    /// The first entry of that context that names a view; null when there is none.
    std::shared_ptr<IInjectionData> TryGet(std::string_view context) const;

private:
    std::vector<std::shared_ptr<IInjectionData>> _injections;
};

} // namespace Core::UI
