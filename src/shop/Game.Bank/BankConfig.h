#pragma once

#include "app/Core.Requirements/Requirement.h"
#include "interfaces/Core.Interface.RemoteConfig/RemoteConfigSettings.h"
#include "interfaces/Game.Interface.Bank/IBankManager.h"

namespace Game::Bank {

/// The items that one group of players sees.
struct BankSegment {
    void Describe(Fields& field);

    /// If it is blank, the segment is named after its requirement.
    std::string ID;
    std::vector<std::string> Items;
    RequirementList Requirements;
};

class BankConfig final : public RemoteConfig<BankConfig> {
    ENGINE_TYPE(BankConfig, HashObject)

    static constexpr const char* DEFAULT = "Default";

    void Describe(Fields& field) override;

    /// For one of its own segments.
    std::string NameOf(const BankSegment& segment) const;

    bool Active = true;
    BankOption Options = BankOption::Undefined;
    std::string ID = DEFAULT;
    /// An item under which it is registered too.
    Core::Items::ItemReference Reference;
    BankItems Items;
    /// The first whose requirements hold is shown, or else the last.
    std::vector<BankSegment> Segments;
    RequirementList Requirements;

private:
    void OnDeserialize() override { _linked = true; }

    /// Only the segments of a designed configuration know their neighbours.
    bool _linked = false;
};

class BankSettings final : public RemoteConfigSettings<BankConfig> {
    ENGINE_TYPE(BankSettings, RemoteConfigSettings<BankConfig>)

    /// Only for export: remote values go by the bare id.
    std::string Key() const override { return "BankConfig:" + Config()->ID; }
};

} // namespace Game::Bank
