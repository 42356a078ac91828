#pragma once

#include <unordered_map>

#include "engine/reflect/error.h"
#include "engine/reflect/value.h"

namespace engine {

/// Turns the paths and inline assets that data holds into objects. This base knows none: it serves live values.
class Resolver {
public:
    virtual ~Resolver() = default;

    /// What `path` names. Throws a DataError when there is nothing.
    virtual Object& Resolve(std::string_view path) const;
    /// The asset that a record describes, which is a `wanted`.
    virtual Object& ReadInlineAsset(const Value& record, const ClassInfo& wanted) const;
};

/// Leads references into a copy: from each original to its twin, and from anything else to itself.
class Remap {
public:
    void Add(const Object& original, Object& twin) { _twins.emplace(&original, &twin); }
    Object* operator()(Object* original) const;
    Value operator()(const Value& original) const;

private:
    std::unordered_map<const Object*, Object*> _twins;
};

/// What a C++ type looks like in data. Overloads are chosen by it.
enum class TypeKind { Bool, Integer, Number, Text, Enumeration, Floats, Reference, List, Record };

/// How one C++ type is read from data, written as data and copied.
struct Type {
    TypeKind Kind;
    /// The class that a reference points to; null for other kinds.
    const ClassInfo& (*TargetClass)();
    void (*Read)(const Value& from, void* to, const Resolver& resolver);
    Value (*Write)(const void* from);
    void (*Copy)(const void* from, void* to, const Remap& remap);
    /// Reads and writes again: checks the value, and leaves it with its paths resolved.
    Value (*Normalize)(const Value& value, const Resolver& resolver);
    /// How the reference of classes names it: "number", "list of Vector3", "reference to Transform"...
    std::string (*Name)();
    /// An event: its value is the calls that a file wires to it.
    bool IsEvent;
};

/// Teaches descriptions a type. A specialisation has `Kind`, `Read` and `Write`, and `Copy` if it holds references.
/// It has `Name()` unless data names it by its kind alone, and `IsEvent` for an event.
template <class T>
struct Codec;

template <class T>
concept Expressible = requires {
    Codec<T>::Kind;
};

template <Expressible T>
T FromValue(const Value& value, const Resolver& resolver = Resolver()) {
    T result{};
    Codec<T>::Read(value, result, resolver);
    return result;
}

template <Expressible T>
Value ToValue(const T& value) {
    return Codec<T>::Write(value);
}

template <Expressible T>
void CopyRemapped(const T& from, T& to, const Remap& remap) {
    if constexpr (requires { Codec<T>::Copy(from, to, remap); }) {
        Codec<T>::Copy(from, to, remap);
    } else {
        to = from;
    }
}

namespace detail {

/// "bool", "integer", "number", "text"...
std::string NameOfKind(TypeKind kind);

template <Expressible T>
std::string TypeNameOf() {
    if constexpr (requires { Codec<T>::Name(); }) {
        return Codec<T>::Name();
    } else {
        return NameOfKind(Codec<T>::Kind);
    }
}

/// Whether the codec is that of an event, whose value is the calls that a file wires to it: it says `IsEvent = true`.
template <class T>
concept IsEventCodec = requires {
    requires Codec<T>::IsEvent;
};

template <class T>
constexpr auto TargetClassOf() -> const ClassInfo& (*)() {
    if constexpr (Codec<T>::Kind == TypeKind::Reference) return &Codec<T>::TargetClass;
    return nullptr;
}

}  // namespace detail

template <Expressible T>
inline constexpr Type TypeOf{
    Codec<T>::Kind,
    detail::TargetClassOf<T>(),
    [](const Value& from, void* to, const Resolver& resolver) { Codec<T>::Read(from, *static_cast<T*>(to), resolver); },
    [](const void* from) { return ToValue(*static_cast<const T*>(from)); },
    [](const void* from, void* to, const Remap& remap) {
        CopyRemapped(*static_cast<const T*>(from), *static_cast<T*>(to), remap);
    },
    [](const Value& value, const Resolver& resolver) { return ToValue(FromValue<T>(value, resolver)); },
    &detail::TypeNameOf<T>,
    detail::IsEventCodec<T>};

/// Calls `read`; a DataError from it learns that it happened within `step`.
template <class Read>
void ReadWithin(std::string_view step, Read&& read) {
    try {
        read();
    } catch (const DataError& error) {
        throw error.Within(std::string(step));
    }
}

/// The step of a place that names a record's entry by its key: a plain name as it is, and any other key as ["key"],
/// so that a key such as "./Child" does not run into the place around it.
std::string KeyStep(std::string_view key);

/// Calls `read` with each item of a list; a DataError from it learns the item's index.
void ReadEach(const Value& list, const std::function<void(const Value& item)>& read);

}  // namespace engine
