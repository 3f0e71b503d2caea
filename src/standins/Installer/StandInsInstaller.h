#pragma once

#include "engine/injection/Installer.h"

namespace StandIns {

/// Puts a stand-in behind the contract of each outside service.
class StandInsInstaller final : public Engine::Installer {
public:
    void RegisterTypes(Engine::TypeRegistry& types) override;
    void Install(Engine::Container& container) override;
};

} // namespace StandIns
