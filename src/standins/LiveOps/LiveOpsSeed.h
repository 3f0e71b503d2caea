#pragma once

#include "engine/assets/Asset.h"
#include "interfaces/Core.Interface.LiveOps/LiveOpsData.h"

namespace StandIns {

/// What the stand-in publishes, as a file that can be read and edited.
class LiveOpsSeed final : public Engine::Asset {
    ENGINE_TYPE(LiveOpsSeed, Asset)

    /// By language code, then by "<group>/<key>".
    using TextTables = Engine::OrderedMap<std::string, Engine::OrderedMap<std::string, std::string>>;

    void Describe(Engine::Fields& field) override;

    Core::LiveOps::LiveOpsData Data;
    TextTables Texts;
};

} // namespace StandIns
