/*
 * Turns the names that a script writes into values that can be read, written, called or compared.
 * A name that starts with "store:" goes straight to the store; any other goes through
 * MemberPath::Find, which picks the target object or class and then walks the steps after it. The
 * path found holds plain pointers to the member and the object, so it serves for immediate use.
 * Comparison brings both sides into the form that JSON gives them before it looks for differences.
 */
#include "player/script_values.h"

#include "engine/device/store.h"
#include "engine/reflect/json.h"

namespace player {
namespace {

using engine::DataError;
using engine::Format;
using engine::Quoted;
using engine::Value;

constexpr std::string_view StorePrefix = "store:";

/// Names of objects may hold dots, so the target is the longest text before a dot that names something.
std::pair<Target, std::string_view> SplitTarget(std::string_view text) {
    // Dots are tried from the right: "/a.b.c" is tried as "/a.b" with member "c", then as "/a"
    // with "b.c". A dot at the very start is never tried, which also keeps `dot - 1` from wrapping
    // round.
    std::optional<DataError> failure;
    for (size_t dot = text.rfind('.'); dot != std::string_view::npos && dot > 0; dot = text.rfind('.', dot - 1)) {
        try {
            return {Target::Find(text.substr(0, dot)), text.substr(dot + 1)};
        } catch (const DataError& error) {
            // A later failure replaces an earlier one, so the message that remains is about the
            // shortest candidate.
            failure = error;
        }
    }
    throw failure.value_or(DataError(Format("{0} is not of the form TARGET.Member", Quoted(text))));
}

// The trip through JSON leaves nothing but what printing shows, so values of different types can
// be indexed and compared alike.
Value AsPrinted(const Value& value) {
    return engine::ParseJson(engine::ToJson(value));
}

Value StepInto(const Value& value, const std::string& step) {
    // Records come first, so an entry named "Count" or "x" is found by its name and does not take
    // the meaning it has below.
    if (value.IsRecord()) return value.At(step);
    const Value items = value.IsList() ? value : AsPrinted(value);
    if (step == "Count") return static_cast<int>(items.AsList().size());
    // The length is tested because `find` would also accept "xy" as a match at 0. So "z" gives
    // index 2, and a step that is no axis must be a number.
    const size_t axis = step.size() == 1 ? std::string_view("xyzw").find(step) : std::string_view::npos;
    const size_t index = axis != std::string_view::npos ? axis : engine::ParseInt(step);
    // A negative number becomes a huge size_t, so this one comparison rejects it too.
    if (index >= items.AsList().size()) throw DataError(Format("there is no item {0}", step));
    return items.AsList()[index];
}

void* SelfOf(engine::Object* instance) {
    return instance ? engine::SelfOf(*instance) : nullptr;
}

// An object outside the scene, or none at all, fails the cast and gets a resolver without a
// starting object.
engine::PathResolver ResolverAt(engine::Object* instance) {
    const auto* member = dynamic_cast<engine::SceneMember*>(instance);
    return engine::PathResolver(member ? &member->GetSceneObject() : nullptr);
}

// The value's kind decides the type that is stored, and null removes the key.
void WriteStored(std::string_view key, const Value& value) {
    if (value.IsNull()) {
        engine::Store::Delete(key);
    } else if (value.IsText()) {
        engine::Store::SetText(key, value.AsText());
    } else if (value.GetKind() == Value::Kind::Integer) {
        engine::Store::SetInt(key, value.AsInt());
    } else {
        engine::Store::SetFloat(key, value.AsFloat());
    }
}

// The tolerance reaches numbers nested in lists and records: with 0.01, [1, 2.005] equals [1, 2].
// Values of unlike kinds are compared by their JSON text, without tolerance.
bool Equals(const Value& a, const Value& b, double tolerance) {
    if (a.IsNumber() && b.IsNumber()) return std::abs(a.AsDouble() - b.AsDouble()) <= tolerance;
    if (a.IsList() && b.IsList()) {
        return std::ranges::equal(a.AsList(), b.AsList(), [&](auto& x, auto& y) { return Equals(x, y, tolerance); });
    }
    if (a.IsRecord() && b.IsRecord()) {
        // The sizes must agree because the loop looks for the keys of `a` in `b` alone, and would
        // miss an extra one in `b`.
        return a.AsRecord().size() == b.AsRecord().size() && std::ranges::all_of(a.AsRecord(), [&](const auto& entry) {
                   return b.Find(entry.first) && Equals(entry.second, b.At(entry.first), tolerance);
               });
    }
    return engine::ToJson(a) == engine::ToJson(b);
}

/// Lets a script give an enumeration by number and a colour as "#RRGGBB".
Value InPrintedForm(std::string_view name, const Value& expected) {
    if (IsStoreValue(name)) return expected;
    const MemberPath path = MemberPath::Find(name);
    // The type describes the whole member, so it can't convert an expectation about one part of
    // it.
    const engine::Type* type = path.InnerSteps.empty() ? path.Member->ValueType() : nullptr;
    const bool hasOtherForm = type && ((type->Kind == engine::TypeKind::Enumeration && expected.IsNumber()) ||
                                       (type->Kind == engine::TypeKind::Floats && expected.IsText()));
    return hasOtherForm ? AsPrinted(type->Normalize(expected, engine::Resolver())) : expected;
}

}  // namespace

Target Target::Find(std::string_view text) {
    if (text.starts_with('#')) {
        const auto& info = engine::ClassInfo::Require(text.substr(1), engine::Object::StaticClass());
        engine::Object* first = engine::FindFirstOfClass(info);
        // An object that was found supplies its own class, so members are looked up on what it
        // really is. Without one the named class remains, which is enough for static members.
        return {first ? &first->GetClass() : &info, first};
    }
    engine::Object& object = engine::PathResolver().Resolve(text);
    return {&object.GetClass(), &object};
}

// In "#GameLogic.CurrentState.ID", CurrentState is read, and if it is a reference the path starts
// again at that object with the member ID. A step into any other value is kept in InnerSteps.
MemberPath MemberPath::Find(std::string_view text) {
    const auto [target, memberSteps] = SplitTarget(text);
    const std::vector<std::string> steps = engine::Split(memberSteps, '.');
    MemberPath path{&target.Class->RequireMember(steps[0]), target.Instance};
    if (!path.Instance && !path.Member->IsStatic) throw DataError("the scene has no active " + target.Class->Name());

    for (const std::string& step : std::span(steps).subspan(1)) {
        // This reads the value before each further step but not the one the path ends on, so a
        // path may end in an operation.
        const Value value = path.Read();
        if (value.IsReference()) {
            engine::Object& next = *value.AsReference();
            path = {&next.GetClass().RequireMember(step), &next};
        } else {
            path.InnerSteps.push_back(step);
        }
    }
    return path;
}

Value MemberPath::Read() const {
    Value value = Member->Get(SelfOf(Instance));
    for (const std::string& step : InnerSteps) value = StepInto(value, step);
    return value;
}

void MemberPath::Write(const Value& value) const {
    // StepInto hands back values, not places inside the member, so there is nothing to write a
    // part to.
    if (!InnerSteps.empty()) throw DataError(Format("only the whole of {0} can be written", Member->Name));
    Member->Set(SelfOf(Instance), value, ResolverAt(Instance));
}

std::optional<Value> MemberPath::Call(const Value::List& arguments) const {
    if (!InnerSteps.empty()) throw DataError(InnerSteps.back() + " is no operation");
    Value result = Member->Call(SelfOf(Instance), arguments, ResolverAt(Instance));
    // An operation that returns null can't be told from one that returns nothing.
    return result.IsNull() ? std::nullopt : std::optional(std::move(result));
}

bool IsStoreValue(std::string_view name) {
    return name.starts_with(StorePrefix);
}

Value ReadValue(std::string_view name) {
    if (IsStoreValue(name)) return engine::Store::Get(name.substr(StorePrefix.size()));
    return MemberPath::Find(name).Read();
}

void WriteValue(std::string_view name, const Value& value) {
    if (IsStoreValue(name)) return WriteStored(name.substr(StorePrefix.size()), value);
    MemberPath::Find(name).Write(value);
}

bool ValueEquals(std::string_view name, const Value& expected, double tolerance) {
    // InPrintedForm finds the member again to learn its type, so the references on the way are
    // read twice.
    return Equals(AsPrinted(ReadValue(name)), InPrintedForm(name, expected), tolerance);
}

}  // namespace player
