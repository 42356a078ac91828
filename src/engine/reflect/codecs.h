#pragma once

#include <map>
#include <memory>

#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/math/shapes.h"
#include "engine/reflect/class_info.h"

// How the everyday types are written in data.
namespace engine {

/// The base of polymorphic plain data. A field holds a record by value or as `std::shared_ptr<Base>`;
/// in a file the latter names its class.
class Record : public Described {
public:
    using ThisClass = Record;
    static const ClassInfo& StaticClass();
    const ClassInfo& GetClass() const override;
};

/// Declares the codec of a type that holds no references, which data names as the code does. Its `Read` and `Write`
/// are defined in a .cpp file.
#define ENGINE_PLAIN_CODEC(T, kind) \
    ENGINE_DETAIL_CODEC(            \
        T, kind, static std::string Name() { return #T; })

/// The same for a built-in type, which data names by its kind: bool, integer, number or text.
#define ENGINE_BASIC_CODEC(T, kind) ENGINE_DETAIL_CODEC(T, kind, )

#define ENGINE_DETAIL_CODEC(T, kind, name)                                \
    template <>                                                           \
    struct Codec<T> {                                                     \
        static constexpr TypeKind Kind = TypeKind::kind;                  \
        name static void Read(const Value& from, T& to, const Resolver&); \
        static Value Write(const T& from);                                \
    }

ENGINE_BASIC_CODEC(bool, Bool);
ENGINE_BASIC_CODEC(int, Integer);
ENGINE_BASIC_CODEC(int64_t, Integer);
ENGINE_BASIC_CODEC(float, Number);
ENGINE_BASIC_CODEC(double, Number);
ENGINE_BASIC_CODEC(std::string, Text);
ENGINE_PLAIN_CODEC(Vector2, Floats);
ENGINE_PLAIN_CODEC(Vector3, Floats);
ENGINE_PLAIN_CODEC(Vector4, Floats);
ENGINE_PLAIN_CODEC(Quaternion, Floats);
ENGINE_PLAIN_CODEC(Color, Floats);
ENGINE_PLAIN_CODEC(Rect, Floats);
ENGINE_PLAIN_CODEC(Vector2Int, List);
ENGINE_PLAIN_CODEC(Vector3Int, List);
ENGINE_PLAIN_CODEC(Curve, List);
ENGINE_PLAIN_CODEC(Bounds, Record);
ENGINE_PLAIN_CODEC(Gradient, Record);

/// One named value of an enumeration.
struct Enumerator {
    template <class E>
    constexpr Enumerator(std::string_view name, E value) : Name(name), Number(static_cast<int>(value)) {}

    std::string_view Name;
    int Number;
};

namespace detail {

/// "one of A, B, C".
std::string NameOfEnumeration(std::span<const Enumerator> enumerators);
int ReadEnumerator(const Value& from, std::span<const Enumerator> enumerators);
Value WriteEnumerator(int number, std::span<const Enumerator> enumerators);
Object* ReadReference(const Value& from, const ClassInfo& wanted, const Resolver& resolver);
std::shared_ptr<Record> ReadRecord(const Value& from, const ClassInfo& base, const Resolver& resolver);
Value WriteRecord(const Record* from);
std::shared_ptr<Record> CopyRecord(const Record* from, const Remap& remap);

}  // namespace detail

/// An enumeration that ENGINE_ENUM has named.
template <class E>
requires std::is_enum_v<E> && requires(E value) {
    EnumeratorsOf(value);
}
struct Codec<E> {
    static constexpr TypeKind Kind = TypeKind::Enumeration;
    static std::string Name() { return detail::NameOfEnumeration(EnumeratorsOf(E{})); }
    static void Read(const Value& from, E& to, const Resolver&) {
        to = static_cast<E>(detail::ReadEnumerator(from, EnumeratorsOf(E{})));
    }
    static Value Write(E from) { return detail::WriteEnumerator(static_cast<int>(from), EnumeratorsOf(from)); }
};

/// The name of an enumeration's value, or its number when it has none.
template <Expressible E>
requires std::is_enum_v<E> std::string NameOf(E value) {
    const Value written = ToValue(value);
    return written.IsText() ? written.AsText() : std::to_string(written.AsInteger());
}

template <class T>
struct Codec<Ref<T>> {
    static constexpr TypeKind Kind = TypeKind::Reference;
    static const ClassInfo& TargetClass() {
        static_assert(SelfDescribed<T>, "include the target's header; the target needs an ENGINE_CLASS of its own");
        return T::StaticClass();
    }
    static std::string Name() { return "reference to " + TargetClass().Name(); }
    static void Read(const Value& from, Ref<T>& to, const Resolver& resolver) {
        to = static_cast<T*>(detail::ReadReference(from, TargetClass(), resolver));
    }
    static Value Write(Ref<T> from) { return Ref<Object>(from); }
    static void Copy(Ref<T> from, Ref<T>& to, const Remap& remap) { to = static_cast<T*>(remap(from.Get())); }
};

template <Expressible T>
struct Codec<std::vector<T>> {
    static constexpr TypeKind Kind = TypeKind::List;
    static std::string Name() { return "list of " + detail::TypeNameOf<T>(); }
    static void Read(const Value& from, std::vector<T>& to, const Resolver& resolver) {
        std::vector<T> items;
        ReadEach(from, [&](const Value& item) { items.push_back(FromValue<T>(item, resolver)); });
        to = std::move(items);
    }
    static Value Write(const std::vector<T>& from) {
        Value::List items;
        for (const T& item : from) items.push_back(ToValue(item));
        return items;
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const Remap& remap) {
        to = from;
        if constexpr (std::is_class_v<T>) {
            for (size_t i = 0; i < from.size(); ++i) CopyRemapped(from[i], to[i], remap);
        }
    }
};

template <Expressible T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;
    static constexpr TypeKind Kind = TypeKind::Record;
    static std::string Name() { return "record of " + detail::TypeNameOf<T>(); }
    static void Read(const Value& from, Map& to, const Resolver& resolver) {
        to.clear();
        for (const auto& entry : from.AsRecord()) {
            ReadWithin(KeyStep(entry.first), [&] { Codec<T>::Read(entry.second, to[entry.first], resolver); });
        }
    }
    static Value Write(const Map& from) {
        Value::Record entries;
        for (const auto& [name, entry] : from) entries.emplace_back(name, ToValue(entry));
        return entries;
    }
    static void Copy(const Map& from, Map& to, const Remap& remap) {
        to.clear();
        for (const auto& [name, entry] : from) CopyRemapped(entry, to[name], remap);
    }
};

/// A described struct or record, held by value.
template <SelfDescribed T>
requires(!std::is_base_of_v<Object, T>) struct Codec<T> {
    static constexpr TypeKind Kind = TypeKind::Record;
    static std::string Name() { return T::StaticClass().Name(); }
    static void Read(const Value& from, T& to, const Resolver& resolver) {
        if (const Value* name = from.Find("class"); name && name->AsText() != T::StaticClass().Name()) {
            name->ThrowExpected("the class " + T::StaticClass().Name());
        }
        T::StaticClass().ReadFields(SelfOf(to), from, resolver);
        if constexpr (std::is_base_of_v<Record, T>) static_cast<Record&>(to).AfterLoad();
    }
    static Value Write(const T& from) { return T::StaticClass().WriteFields(SelfOf(from)); }
    static void Copy(const T& from, T& to, const Remap& remap) {
        T::StaticClass().CopyFields(SelfOf(from), SelfOf(to), remap);
        if constexpr (std::is_base_of_v<Record, T>) static_cast<Record&>(to).AfterLoad();
    }
};

/// A polymorphic record. A copy of its holder gets a record of its own.
template <std::derived_from<Record> T>
struct Codec<std::shared_ptr<T>> {
    static constexpr TypeKind Kind = TypeKind::Record;
    static std::string Name() { return "any " + T::StaticClass().Name(); }
    static void Read(const Value& from, std::shared_ptr<T>& to, const Resolver& resolver) {
        to = std::static_pointer_cast<T>(detail::ReadRecord(from, T::StaticClass(), resolver));
    }
    static Value Write(const std::shared_ptr<T>& from) { return detail::WriteRecord(from.get()); }
    static void Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, const Remap& remap) {
        to = std::static_pointer_cast<T>(detail::CopyRecord(from.get(), remap));
    }
};

/// The class that a record's "class" entry names, which must be a `base`; `base` itself when it names none.
const ClassInfo& ClassNamedIn(const Value& record, const ClassInfo& base);

}  // namespace engine
