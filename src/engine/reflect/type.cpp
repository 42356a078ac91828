/*
 * Holds the untemplated half of the codec machinery: a resolver that refuses paths and inline
 * assets, the walk that redirects references into a copy, and helpers for error places and kind
 * names. Nested reads build a place from the inside out, since each level catches a DataError and
 * rethrows it within its own step.
 */
#include "engine/reflect/type.h"

#include <algorithm>
#include <cctype>

#include "engine/reflect/text.h"

namespace engine {

Object& Resolver::Resolve(std::string_view path) const {
    throw DataError(Format("the path {0} has no meaning here", Quoted(path)));
}

Object& Resolver::ReadInlineAsset(const Value& record, const ClassInfo&) const {
    record.ThrowExpected("a reference");
}

Object* Remap::operator()(Object* original) const {
    // Add takes originals by reference, so null is never a key and comes back as null.
    const auto twin = _twins.find(original);
    return twin == _twins.end() ? original : twin->second;
}

// Rebuilds lists and records recursively, so a reference at any depth is led to its twin while
// order and names stay.
Value Remap::operator()(const Value& original) const {
    if (original.IsReference()) return Ref((*this)(original.AsReference().Get()));
    if (original.IsList()) {
        Value::List items;
        for (const Value& item : original.AsList()) items.push_back((*this)(item));
        return items;
    }
    if (original.IsRecord()) {
        Value::Record entries;
        for (const auto& [name, entry] : original.AsRecord()) entries.emplace_back(name, (*this)(entry));
        return entries;
    }
    return original;
}

std::string KeyStep(std::string_view key) {
    const auto isNameCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    // all_of holds for an empty key, so emptiness is tested apart: hp_2 stays bare, while an empty
    // key and "a b" get brackets.
    if (!key.empty() && std::ranges::all_of(key, isNameCharacter)) return std::string(key);
    return "[" + Quoted(key) + "]";
}

void ReadEach(const Value& list, const std::function<void(const Value&)>& read) {
    const Value::List& items = list.AsList();
    for (size_t index = 0; index < items.size(); ++index) {
        try {
            read(items[index]);
        } catch (const DataError& error) {
            throw error.Within(Format("[{0}]", index));
        }
    }
}

namespace detail {

std::string NameOfKind(TypeKind kind) {
    switch (kind) {
        case TypeKind::Bool: return "bool";
        case TypeKind::Integer: return "integer";
        case TypeKind::Number: return "number";
        case TypeKind::Text: return "text";
        case TypeKind::Enumeration: return "enumeration";
        case TypeKind::Floats: return "numbers";
        case TypeKind::Reference: return "reference";
        case TypeKind::List: return "list";
        case TypeKind::Record: return "record";
    }
    return "value";
}

}  // namespace detail
}  // namespace engine
