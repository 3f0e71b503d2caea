#include "standins/LiveOps/LiveOpsSeed.h"

using namespace Core::LiveOps;

namespace StandIns {
namespace {

using namespace Engine;

/// The file spells a value as JSON, where the backend holds the text of it.
struct ConfigurationConverter {
    static void Read(std::vector<ConfigurationRecord>& records, const JsonReader& in, FieldOptions) {
        in.ForEachMember([&](std::string_view key, const JsonReader& value) {
            records.push_back({std::string(key), value.Copy().ToText()});
        });
    }
};

} // namespace

void LiveOpsSeed::Describe(Fields& field) {
    field.With<ConfigurationConverter>("Configuration", Data.Configuration);
    field("Store", Data.Store);
    field("Texts", Texts);
}

} // namespace StandIns
