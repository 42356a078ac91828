#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/reflect/ref.h"

namespace engine {

/// Whatever data can express: a JSON value, or a reference to an object. Reading it as another kind throws.
class Value {
public:
    using List = std::vector<Value>;
    /// Named values in the order written.
    using Record = std::vector<std::pair<std::string, Value>>;

    /// A vector or a colour, held in place so that passing one allocates nothing. It prints as a list.
    struct Floats {
        std::array<float, 4> Items{};
        size_t Count = 0;
    };

    /// A whole number written beyond 64 bits. It reads as the nearest double and shows as it was written.
    struct WideInteger {
        std::shared_ptr<const std::string> Written;
        double Nearest = 0;
    };

    enum class Kind { Null, Bool, Integer, Float, Double, WideInteger, Text, Floats, List, Record, Reference };

    Value();
    Value(bool value);
    Value(int value);
    Value(int64_t value);
    Value(float value);
    Value(double value);
    Value(WideInteger number);
    Value(const char* text);
    Value(std::string text);
    Value(Floats floats);
    Value(List list);
    Value(Record record);
    Value(Ref<Object> reference);

    // Out of line: every file with a description would otherwise compile them again.
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Kind GetKind() const { return static_cast<Kind>(_data.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsNumber() const { return GetKind() >= Kind::Integer && GetKind() <= Kind::WideInteger; }
    bool IsText() const { return GetKind() == Kind::Text; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsRecord() const { return GetKind() == Kind::Record; }
    bool IsReference() const { return GetKind() == Kind::Reference; }

    bool AsBool() const;
    /// Any number without a fraction that fits 64 bits.
    int64_t AsInteger() const;
    int AsInt() const;
    double AsDouble() const;
    /// As written, for a WideInteger.
    const std::string& AsWrittenNumber() const;
    float AsFloat() const;
    const std::string& AsText() const;
    /// Between `fewest` and `most` numbers, held either way.
    Floats AsFloats(size_t fewest, size_t most) const;
    const List& AsList() const;
    const Record& AsRecord() const;
    Ref<Object> AsReference() const;

    /// The entry of that name, or null when there is none or this is no record.
    const Value* Find(std::string_view name) const;
    /// The entry of that name; throws when there is none.
    const Value& At(std::string_view name) const;

    /// Throws the DataError "expected `wanted`, found ...".
    [[noreturn]] void ThrowExpected(std::string_view wanted) const;

private:
    template <class T>
    const T& Expect(std::string_view wanted) const;

    std::variant<std::monostate, bool, int64_t, float, double, WideInteger, std::string, Floats, List, Record,
                 Ref<Object>>
        _data;
};

}  // namespace engine
