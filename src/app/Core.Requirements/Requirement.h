#pragma once

#include "foundation/Core.Common/Common.h"
#include "foundation/Core.Common/Value.h"

namespace Core::Requirements {

/// A condition that settings and remote data state. Its class says `ENGINE_TYPE` and is registered with
/// `AddPolymorphs`.
class IRequirement {
public:
    virtual ~IRequirement() = default;
};

/// The order of the "Reference" and "Period" keys that some requirements add: stored data has them after every other
/// key of their object.
constexpr int QualifierOrder = 66;

/// Stored with `.Polymorphic()`.
using RequirementList = std::vector<std::shared_ptr<IRequirement>>;

/// The current value stands on the left. `MOD` holds for a whole multiple of the requirement's value.
enum class Operator : std::int32_t { EQ, NE, LT, LE, GT, GE, MOD };

/// "==", "!=", "<", "<=", ">", ">=" and "MOD". Anything else reads as an operator that never holds.
struct JsonConverterOperator {
    static void Read(Operator& value, const JsonReader& in, FieldOptions);
    static void Write(Operator value, JsonWriter& out, FieldOptions);
};

/// A requirement that compares one quantity with a value.
class IRequirementT {
public:
    virtual ~IRequirementT() = default;

    /// The quantity's name.
    virtual std::string Parameter() const = 0;
    virtual Operator GetOperator() const = 0;
    virtual std::string ValueText() const = 0;
};

/// The name of a requirement's class without the leading "Requirement".
std::string ParameterOf(const TypeInfo& type);

template <class T>
class Requirement : public Object, public IRequirement, public IRequirementT {
public:
    Requirement() = default;
    Requirement(Operator op, T value) : _operator(op), _value(std::move(value)) {}

    void Describe(Fields& field) override {
        field.With<JsonConverterOperator>("Operator", _operator);
        field("Value", _value);
    }

    std::string Parameter() const override { return ParameterOf(GetType()); }
    Operator GetOperator() const override { return _operator; }
    std::string ValueText() const override { return Value(_value).ToString(); }
    const T& GetValue() const { return _value; }

private:
    Operator _operator = Operator::EQ;
    T _value{};
};

} // namespace Core::Requirements

namespace Core {
using namespace Requirements;
} // namespace Core
