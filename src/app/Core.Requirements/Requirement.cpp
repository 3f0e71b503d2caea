#include "app/Core.Requirements/Requirement.h"

namespace Core::Requirements {
namespace {

constexpr std::array<std::string_view, 7> OperatorTexts{"==", "!=", "<", "<=", ">", ">=", "MOD"};

} // namespace

void JsonConverterOperator::Read(Operator& value, const JsonReader& in, FieldOptions) {
    const auto found = std::ranges::find(OperatorTexts, in.Kind() == JsonKind::String ? in.String() : "");
    if (found == OperatorTexts.end() && in.Assets()) {
        in.Fail("Unknown operator");
    }
    value = Operator(found == OperatorTexts.end() ? -1 : found - OperatorTexts.begin());
}

void JsonConverterOperator::Write(Operator value, JsonWriter& out, FieldOptions) {
    // One that came from a later version must not keep whatever holds it from being saved.
    out.String(std::size_t(value) < OperatorTexts.size() ? OperatorTexts[std::size_t(value)] : "");
}

std::string ParameterOf(const TypeInfo& type) {
    return type.Name().substr(std::min(std::string_view("Requirement").size(), type.Name().size()));
}

} // namespace Core::Requirements
