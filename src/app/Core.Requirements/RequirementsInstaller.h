#pragma once

#include "app/Core.Requirements/Requirement.h"

namespace Core::Requirements {

class RequirementsInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Core::Requirements
