/*
 * Turns the members of a C++ class into entries of its ClassInfo that can be used at run time
 * through untyped data. ClassBuilder sorts a member into an operation, a field or a class-level
 * field. For a function, Signature keeps the parameter types, and the Operation it makes restores
 * the object from a void*, reads each argument from a Value, makes the call and turns the result
 * back into a Value. A field gets a function that finds its address in an object, and another that
 * finds a Ref within it where its type may hold one.
 */
#pragma once

#include <array>
#include <utility>

#include "engine/reflect/codecs.h"
#include "engine/reflect/per_world.h"

// What the macros of describe.h expand to. Nothing else uses it.
namespace engine {
namespace detail {

/// The type in which an argument or result travels: an object as a Ref, a view as a text, the rest as itself.
template <class T, class Bare = std::remove_cvref_t<T>>
using Carrier = std::conditional_t<std::is_base_of_v<Object, Bare>, Ref<Bare>,
                                   std::conditional_t<std::is_same_v<Bare, std::string_view>, std::string, Bare>>;

// A parameter that is an Object travels as a Ref and is dereferenced here; decltype(auto) passes
// on the reference this gives, where plain auto would copy the object. Other arguments are
// returned by value.
template <class Parameter>
decltype(auto) ReadArgument(const Value& argument, const Resolver& resolver) {
    if constexpr (std::is_base_of_v<Object, std::remove_cvref_t<Parameter>>) {
        return *FromValue<Carrier<Parameter>>(argument, resolver);
    } else {
        return FromValue<Carrier<Parameter>>(argument, resolver);
    }
}

template <class T>
constexpr bool IsRef = false;
template <class T>
constexpr bool IsRef<Ref<T>> = true;
template <class T>
constexpr bool IsList = false;
template <class T>
constexpr bool IsList<std::vector<T>> = true;
template <class T>
constexpr bool IsMap = false;
// Only maps keyed by std::string count; the comparator may be any.
template <class T, class Less>
constexpr bool IsMap<std::map<std::string, T, Less>> = true;
template <class T>
constexpr bool IsShared = false;
template <class T>
constexpr bool IsShared<std::shared_ptr<T>> = true;

/// Whether a value of the type may hold a Ref: itself, or in its items or fields.
template <class T>
constexpr bool MayHoldReferences() {
    if constexpr (IsList<T>) {
        return MayHoldReferences<typename T::value_type>();
    } else if constexpr (IsMap<T>) {
        return MayHoldReferences<typename T::mapped_type>();
    }
    // Lists and maps were answered by their items, so a vector of float ends here as false. A
    // described struct or a shared pointer counts as true even if it holds no Ref, as its fields
    // are looked up only at run time.
    return IsRef<T> || IsShared<T> || (SelfDescribed<T> && !std::is_base_of_v<Object, T>);
}

/// Whether `value` holds the Ref at `address`, and where within it.
template <class T>
bool HoldsReference(const T& value, const void* address, std::string& place) {
    if constexpr (IsRef<T>) {
        // Compares the address of the Ref itself, not of the object it refers to, so two Refs to
        // one object stay distinct.
        return static_cast<const void*>(&value) == address;
    } else if constexpr (IsList<T>) {
        for (size_t i = 0; i < value.size(); ++i) {
            std::string inner;
            if (!HoldsReference(value[i], address, inner)) continue;
            // The place is put together from the inside out: if the third item is a struct whose
            // search gives ".Target", the list makes it "[2].Target".
            place = "[" + std::to_string(i) + "]" + inner;
            return true;
        }
        return false;
    } else if constexpr (IsMap<T>) {
        for (const auto& [name, entry] : value) {
            std::string inner;
            if (!HoldsReference(entry, address, inner)) continue;
            place = "[" + name + "]" + inner;
            return true;
        }
        return false;
    } else {
        // Here an empty text means not found, which is also the outcome for a null shared pointer.
        std::string inner;
        if constexpr (IsShared<T>) {
            if (value) inner = value->GetClass().PlaceOfReference(SelfOf(*value), address);
        } else {
            inner = T::StaticClass().PlaceOfReference(SelfOf(value), address);
        }
        if (!inner.empty()) place = "." + inner;
        return !inner.empty();
    }
}

/// What a description keeps of the function above: null for a type that never holds a Ref.
template <class T>
constexpr auto ReferenceFinderOf() -> bool (*)(const void*, const void*, std::string&) {
    if constexpr (MayHoldReferences<T>()) {
        return [](const void* field, const void* address, std::string& place) {
            return HoldsReference(*static_cast<const T*>(field), address, place);
        };
    }
    return nullptr;
}

template <class T>
T* Restore(void* self) {
    // For a Described class the void* must have been made from a Described*. The base may lie at
    // another address than the whole object, and the second cast corrects for that; casting
    // straight to T* would not.
    if constexpr (std::is_base_of_v<Described, T>) {
        return static_cast<T*>(static_cast<Described*>(self));
    } else {
        return static_cast<T*>(self);
    }
}

template <class Result>
constexpr const Type* ResultTypeOf() {
    // A result that data cannot express, void among them, has no type here, and Call answers it
    // with an empty Value.
    if constexpr (Expressible<Carrier<Result>>) return &TypeOf<Carrier<Result>>;
    return nullptr;
}

/// A list of parameter types.
template <class... Parameters>
struct Signature {
    static constexpr bool IsExpressible = (Expressible<Carrier<Parameters>> && ...);

    /// `Invoker` is a stateless callable that takes a `T*` and the parameters.
    template <class T, class Invoker>
    static Operation MakeOperation(bool isStatic) {
        static_assert(IsExpressible, "data cannot express a parameter of this operation");
        using Result = decltype(Invoker()(std::declval<T*>(), std::declval<Parameters>()...));
        // Static, so that the table outlives this call and the operation may refer to it.
        static constexpr std::array<const Type*, sizeof...(Parameters)> types{&TypeOf<Carrier<Parameters>>...};
        return {types, ResultTypeOf<Result>(), isStatic,
                [](void* self, const Value* arguments, const Resolver& resolver) {
                    // The lambda captures nothing, as the function to call is part of the Invoker
                    // type. The caller must pass one Value for each parameter, since Call reads
                    // them by index.
                    return Call<Invoker, Result>(Restore<T>(self), arguments, resolver,
                                                 std::index_sequence_for<Parameters...>());
                }};
    }

    template <class Invoker, class Result, class T, size_t... index>
    static Value Call(T* self, [[maybe_unused]] const Value* arguments, [[maybe_unused]] const Resolver& resolver,
                      std::index_sequence<index...>) {
        if constexpr (Expressible<Carrier<Result>>) {
            // All in one expression on purpose: a text read for a string_view parameter lives
            // until its end, so even a view into an argument that the function returns is copied
            // into a std::string in time.
            return ToValue(Carrier<Result>(Invoker()(self, ReadArgument<Parameters>(arguments[index], resolver)...)));
        } else {
            static_cast<void>(Invoker()(self, ReadArgument<Parameters>(arguments[index], resolver)...));
            return {};
        }
    }
};

// These overloads have no body; they serve in decltype to deduce the parameter types of a function
// pointer.
template <class Result, class... Parameters>
Signature<Parameters...> SignatureOf(Result (*)(Parameters...));
template <class Result, class Class, class... Parameters>
Signature<Parameters...> SignatureOf(Result (Class::*)(Parameters...));
template <class Result, class Class, class... Parameters>
Signature<Parameters...> SignatureOf(Result (Class::*)(Parameters...) const);

template <auto pointer>
concept Function = requires {
    SignatureOf(pointer);
};

/// Calls a member function, or a static one.
template <auto function>
struct FunctionInvoker {
    template <class T, class... Arguments>
    decltype(auto) operator()([[maybe_unused]] T* self, Arguments&&... arguments) const {
        if constexpr (std::is_member_pointer_v<decltype(function)>) {
            return (self->*function)(static_cast<Arguments&&>(arguments)...);
        } else {
            return function(static_cast<Arguments&&>(arguments)...);
        }
    }
};

}  // namespace detail

/// Fills the description of the class `T`.
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : _info(info) {
        // An abstract class, or one without an accessible default constructor, gets no `_create`.
        if constexpr (std::is_base_of_v<Described, T> && std::is_default_constructible_v<T>) {
            _info._create = []() -> Described* { return new T(); };
        }
        if constexpr (!std::is_base_of_v<Described, T>) {
            _info.RegisterStruct();
            _info._structType = &TypeOf<T>;
        }
        _info._declaringFile = T::DeclaringFile();
        if constexpr (requires { T::template TraitsOf<T>(); }) _info._traits = T::template TraitsOf<T>();
    }

    template <auto member>
    void Add(const char* name) {
        // Tested first, because a pointer to a member function is a member pointer too and would
        // otherwise be taken for a field.
        if constexpr (detail::Function<member>) {
            _info.AddOperation(name, OperationOf<member>());
        } else if constexpr (std::is_member_pointer_v<decltype(member)>) {
            AddField<member>(name);
        } else {
            using Variable = std::remove_reference_t<decltype(**member)>;
            static_assert(std::is_same_v<decltype(member), PerWorld<Variable>*>, "a class-level field is a PerWorld");
            // The object is ignored, and the PerWorld is dereferenced at each call instead of once
            // here, so the address is the one it gives at that moment.
            _info.AddField(
                name, TypeOf<Variable>, [](void*) -> void* { return &**member; }, true, DefaultTarget::None,
                detail::ReferenceFinderOf<Variable>());
        }
    }

    template <auto field>
    void AddField(const char* name, DefaultTarget target = DefaultTarget::None) {
        using Field = std::remove_reference_t<decltype(std::declval<T&>().*field)>;
        static_assert(Expressible<Field>, "data cannot express this field; an enumeration needs ENGINE_ENUM");
        const auto locate = [](void* self) -> void* { return &(detail::Restore<T>(self)->*field); };
        _info.AddField(name, TypeOf<Field>, locate, false, target, detail::ReferenceFinderOf<Field>());
    }

    /// Adds `SetX` when `X` is a function, and so perhaps a property.
    template <auto getter, auto setter>
    void AddSetterOf(const char* setterName) {
        if constexpr (detail::Function<getter> && detail::Function<setter>) {
            // A setter with a parameter that data cannot express is left out; passing it to Add
            // would stop the build at the assertion in MakeOperation.
            if constexpr (decltype(detail::SignatureOf(setter))::IsExpressible) Add<setter>(setterName);
        }
    }

    template <auto getter, auto setter>
    void AddProperty(const char* name) {
        Add<getter>(name);
        _info.AddSetter(name, OperationOf<setter>());
    }

    // The parameter types are spelled out by the caller, as the name of an overloaded function
    // does not tell which one is meant. Of the last argument only the type is used: a new Invoker
    // is made for each call, so it must be default constructible.
    template <class... Parameters, class Invoker>
    void AddOverload(const char* name, bool isStatic, Invoker) {
        _info.AddOperation(name, detail::Signature<Parameters...>::template MakeOperation<T, Invoker>(isStatic));
    }

private:
    template <auto function>
    static Operation OperationOf() {
        using Signature = decltype(detail::SignatureOf(function));
        constexpr bool isStatic = !std::is_member_pointer_v<decltype(function)>;
        return Signature::template MakeOperation<T, detail::FunctionInvoker<function>>(isStatic);
    }

    ClassInfo& _info;
};

namespace detail {

template <class T>
const ClassInfo* BaseClassOf() {
    // A plain struct has no described base and gives null.
    if constexpr (std::is_base_of_v<Described, T>) return &T::BaseClass::StaticClass();
    return nullptr;
}

}  // namespace detail
}  // namespace engine
