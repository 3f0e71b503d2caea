/*
 * Reads parameters from two optional files, one of JSON members and one of key=value lines; a
 * missing file gives an empty set, and the first of repeated keys wins.
 */
#include "app/Core.Automation/Parameterizers.h"

#include "foundation/Core.Common/Persistence.h"
#include "foundation/Core.Common/Value.h"

namespace Core {

IAutomationEnvironmentParameterizer::Parameters AutomationEnvironmentParameterizerJson::GetParameters() const {
    Parameters parameters;
    if (const auto text = Persistence::Load("Args.json")) {
        const JsonValue tree = JsonValue::Parse(*text);
        JsonReader(tree).ForEachMember([&](std::string_view key, const JsonReader& value) {
            // A null member is kept as an empty text, so the key still counts as given.
            parameters.TryAdd(std::string(key), value.IsNull() ? "" : ReadValue<Value>(value).ToString());
        });
    }
    return parameters;
}

IAutomationEnvironmentParameterizer::Parameters AutomationEnvironmentParameterizerText::GetParameters() const {
    Parameters parameters;
    if (const auto lines = Persistence::LoadLines("Args.txt")) {
        for (const std::string& line : *lines) {
            // "speed=2" is taken; a line without '=' or with two of them is passed over.
            if (const auto pieces = Split(line, '='); pieces.size() == 2) {
                parameters.TryAdd(pieces[0], pieces[1]);
            }
        }
    }
    return parameters;
}

} // namespace Core
