#include <algorithm>
#include <cmath>

#include "engine/reflect/class_info.h"
#include "engine/reflect/json.h"
#include "engine/reflect/text.h"

namespace engine {
namespace {

/// How well an argument suits a parameter.
enum class Fit { None, Converts, Exact };

Fit FitIf(bool isExact, bool converts = false) {
    return isExact ? Fit::Exact : converts ? Fit::Converts : Fit::None;
}

Fit FitOf(const Type& parameter, const Value& argument) {
    const bool isWhole = argument.GetKind() == Value::Kind::Integer;
    const bool isFloats = argument.GetKind() == Value::Kind::Floats;
    switch (parameter.Kind) {
        case TypeKind::Bool: return FitIf(argument.GetKind() == Value::Kind::Bool);
        case TypeKind::Integer:
            return FitIf(isWhole, argument.IsNumber() && std::trunc(argument.AsDouble()) == argument.AsDouble());
        case TypeKind::Number: return FitIf(argument.IsNumber() && !isWhole, isWhole);
        case TypeKind::Text: return FitIf(argument.IsText());
        case TypeKind::Enumeration: return FitIf(false, isWhole || argument.IsText());
        case TypeKind::Floats: return FitIf(isFloats, argument.IsList() || argument.IsText());
        case TypeKind::List: return FitIf(argument.IsList(), isWhole);
        case TypeKind::Record: return FitIf(argument.IsRecord(), argument.IsList() || argument.IsNull());
        case TypeKind::Reference: break;
    }
    if (argument.IsText()) {
        const bool looksLikePath = argument.AsText().find_first_of("/.#@") == 0;
        return FitIf(looksLikePath, true);
    }
    if (!argument.IsReference() || !argument.AsReference())
        return FitIf(false, argument.IsReference() || argument.IsNull());
    Object& object = *argument.AsReference();
    return FitIf(object.GetClass().IsA(parameter.TargetClass()), object.FindAs(parameter.TargetClass()));
}

Fit FitOf(const Type& parameter, const Type* argument) {
    const bool widens = parameter.Kind == TypeKind::Number && argument->Kind == TypeKind::Integer;
    const bool areReferences = parameter.Kind == TypeKind::Reference && argument->Kind == TypeKind::Reference;
    return FitIf(&parameter == argument, widens || areReferences);
}

/// The overload whose worst-suited argument suits best; the first described wins a tie.
template <class Argument>
const Operation* Choose(std::span<const Operation> overloads, std::span<const Argument> arguments) {
    const Operation* best = nullptr;
    Fit bestFit = Fit::None;
    for (const Operation& overload : overloads) {
        if (overload.Parameters.size() != arguments.size()) continue;
        Fit fit = Fit::Exact;
        for (size_t i = 0; i < arguments.size(); ++i) fit = std::min(fit, FitOf(*overload.Parameters[i], arguments[i]));
        if (fit <= bestFit) continue;
        best = &overload;
        bestFit = fit;
    }
    return best;
}

const Operation* FindGetter(const Member& member) {
    const Operation* getter = ChooseOverload(member.Operations, std::span<const Value>());
    return getter && getter->Result ? getter : nullptr;
}

Value CallBest(const Member& member, std::span<const Operation> overloads, void* self, std::span<const Value> arguments,
               const Resolver& resolver) {
    const Operation* overload = ChooseOverload(overloads, arguments);
    if (!overload) {
        const std::string given = ToJsonExcerpt(Value::List(arguments.begin(), arguments.end()));
        throw DataError(Format("{0} cannot be called with {1}", member.Name, given));
    }
    return overload->Call(self, arguments.data(), resolver);
}

}  // namespace

const Operation* ChooseOverload(std::span<const Operation> overloads, std::span<const Value> arguments) {
    return Choose(overloads, arguments);
}

const Operation* ChooseOverload(std::span<const Operation> overloads, std::span<const Type* const> argumentTypes) {
    return Choose(overloads, argumentTypes);
}

const Type* Member::ValueType() const {
    const Operation* getter = FindGetter(*this);
    return getter ? getter->Result : FieldType;
}

Value Member::Get(void* self) const {
    if (const Operation* getter = FindGetter(*this)) return getter->Call(self, nullptr, Resolver());
    if (!FieldType) throw DataError(Name + " has no value to read");
    return FieldType->Write(LocateField(self));
}

void Member::Set(void* self, const Value& value, const Resolver& resolver) const {
    if (!IsWritable()) throw DataError(Name + " cannot be written");
    if (Setters.empty()) {
        FieldType->Read(value, LocateField(self), resolver);
    } else {
        CallBest(*this, Setters, self, {&value, 1}, resolver);
    }
}

Value Member::Call(void* self, std::span<const Value> arguments, const Resolver& resolver) const {
    return CallBest(*this, Operations, self, arguments, resolver);
}

}  // namespace engine
