/*
 * Stores one datum in a variant and hands it out through checked accessors. Text, lists, records,
 * booleans and references must be held as exactly the kind asked for, while the number accessors
 * convert between kinds as long as the value fits. GetKind casts the variant's index, so the
 * alternatives and the Kind enumerators must keep the same order, with the number kinds side by
 * side for IsNumber. Mismatches end in ThrowExpected, which quotes the offending value.
 */
#include "engine/reflect/value.h"

#include <cmath>

#include "engine/reflect/error.h"
#include "engine/reflect/json.h"
#include "engine/reflect/text.h"

namespace engine {

Value::Value() = default;
Value::Value(bool value) : _data(value) {}
// Without this overload an int would convert equally well to bool, int64_t, float or double, and
// the call would be ambiguous.
Value::Value(int value) : _data(int64_t{value}) {}
Value::Value(int64_t value) : _data(value) {}
Value::Value(float value) : _data(value) {}
Value::Value(double value) : _data(value) {}
Value::Value(WideInteger number) : _data(std::move(number)) {}
// A bare literal would otherwise pick the bool constructor, because pointer to bool is a built-in
// conversion and beats the one to std::string. The text must not be null.
Value::Value(const char* text) : _data(std::string(text)) {}
Value::Value(std::string text) : _data(std::move(text)) {}
Value::Value(Floats floats) : _data(floats) {}
Value::Value(List list) : _data(std::move(list)) {}
Value::Value(Record record) : _data(std::move(record)) {}
Value::Value(Ref<Object> reference) : _data(reference) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

template <class T>
const T& Value::Expect(std::string_view wanted) const {
    const T* held = std::get_if<T>(&_data);
    if (!held) ThrowExpected(wanted);
    return *held;
}

bool Value::AsBool() const {
    return Expect<bool>("true or false");
}
const std::string& Value::AsText() const {
    return Expect<std::string>("a text");
}
const Value::List& Value::AsList() const {
    return Expect<List>("a list");
}
const Value::Record& Value::AsRecord() const {
    return Expect<Record>("a record");
}
Ref<Object> Value::AsReference() const {
    return Expect<Ref<Object>>("a reference");
}

int64_t Value::AsInteger() const {
    if (const auto* whole = std::get_if<int64_t>(&_data)) return *whole;
    // 3.0 passes and 2.5 does not. NaN fails here too, since it differs from itself, but infinity
    // equals its own truncation and is left to the next check.
    if (!IsNumber() || std::trunc(AsDouble()) != AsDouble()) ThrowExpected("a whole number");
    // The bound lies a little below 2^63, about 9.22e18, so the cast below cannot overflow. An
    // int64_t has already returned exactly, whatever its size.
    if (GetKind() == Kind::WideInteger || std::abs(AsDouble()) > 9e18)
        ThrowExpected("a whole number that fits 64 bits");
    return static_cast<int64_t>(AsDouble());
}

int Value::AsInt() const {
    if (!std::in_range<int>(AsInteger())) ThrowExpected("a whole number that fits 32 bits");
    return static_cast<int>(AsInteger());
}

double Value::AsDouble() const {
    // Beyond 2^53 this may round, which is why AsInteger takes a held int64_t directly.
    if (const auto* whole = std::get_if<int64_t>(&_data)) return static_cast<double>(*whole);
    if (const auto* single = std::get_if<float>(&_data)) return *single;
    if (const auto* wide = std::get_if<WideInteger>(&_data)) return wide->Nearest;
    return Expect<double>("a number");
}

const std::string& Value::AsWrittenNumber() const {
    // Written must point to a text, as it is dereferenced here.
    return *Expect<WideInteger>("a whole number beyond 64 bits").Written;
}

float Value::AsFloat() const {
    const double number = AsDouble();
    const auto narrowed = static_cast<float>(number);
    // Only overflow is refused: 1e39 throws, while an infinity or NaN that was already there
    // passes, and lost digits are accepted.
    if (std::isfinite(number) && !std::isfinite(narrowed)) ThrowExpected("a number that fits 32 bits");
    return narrowed;
}

Value::Floats Value::AsFloats(size_t fewest, size_t most) const {
    const auto* held = std::get_if<Floats>(&_data);
    // Anything that is neither Floats nor a list counts as 0. If `fewest` is 0 it gets past the
    // range check, and AsList below throws instead.
    const size_t count = held ? held->Count : IsList() ? AsList().size() : 0;
    if (count < fewest || count > most) {
        ThrowExpected(fewest == most ? Format("a list of {0} numbers", most)
                                     : Format("a list of {0} to {1} numbers", fewest, most));
    }
    if (held) return *held;
    Floats floats;
    // Floats has four slots, so `most` must not exceed 4. An item that is no number throws from
    // AsFloat.
    for (const Value& item : AsList()) floats.Items.at(floats.Count++) = item.AsFloat();
    return floats;
}

const Value* Value::Find(std::string_view name) const {
    if (!IsRecord()) return nullptr;
    // A linear search in written order, so the first of two equal names wins. The pointer leads
    // into this record and lasts only as long as the entry stays in place.
    for (const auto& [key, value] : AsRecord()) {
        if (key == name) return &value;
    }
    return nullptr;
}

const Value& Value::At(std::string_view name) const {
    // Find returns null for a non-record as well, so this check comes first to tell a wrong kind
    // from a missing name.
    if (!IsRecord()) ThrowExpected("a record");
    const Value* value = Find(name);
    if (!value) throw DataError(Format("{0} is missing", Quoted(name)));
    return *value;
}

void Value::ThrowExpected(std::string_view wanted) const {
    throw DataError(Format("expected {0}, found {1}", wanted, ToJsonExcerpt(*this)));
}

}  // namespace engine
