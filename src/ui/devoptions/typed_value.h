#pragma once

#include "engine/engine.h"

namespace vantric {

/// A copy of a value that remembers its exact type, so that an int never passes for a float.
class TypedValue {
public:
    TypedValue() = default;
    template <engine::Expressible T>
    explicit TypedValue(const T& value) : _type(&engine::TypeOf<T>), _value(engine::ToValue(value)) {}

    /// Throws when it holds another type. An empty one gives the empty text, but nothing else.
    template <engine::Expressible T>
    T As() const {
        if (std::is_same_v<T, std::string> && !_type) return {};
        if (_type != &engine::TypeOf<T>) throw engine::Error("the value is of another type");
        return engine::FromValue<T>(_value);
    }

    /// Writes it into a public instance field. Throws when there is none of that name and type.
    void WriteField(engine::Component& target, std::string_view fieldName) const;

private:
    const engine::Type* _type = nullptr;
    engine::Value _value;
};

/// The first active component of the class with that described name. Null when there is no such class or component.
engine::Component* FindComponentByClassName(std::string_view className);

}  // namespace vantric
