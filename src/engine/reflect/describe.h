#pragma once

#include "engine/reflect/class_builder.h"

// A class is described once, beside its code. That one description serves scene files, copies of templates, wired
// events, messages by name, the developer menu and scripts.

/// Stands last in a component, data asset or record. `Base` is the nearest base that has a description.
#define ENGINE_CLASS(Class, Base)                          \
public:                                                    \
    using BaseClass = Base;                                \
    const ::engine::ClassInfo& GetClass() const override { \
        return StaticClass();                              \
    }                                                      \
    ENGINE_STRUCT(Class)

/// Stands last in a plain struct that fields hold by value. The struct stays an aggregate.
#define ENGINE_STRUCT(Struct)                        \
    using ThisClass = Struct;                        \
    static const ::engine::ClassInfo& StaticClass(); \
    static constexpr const char* DeclaringFile() {   \
        return __FILE__;                             \
    }                                                \
    template <class Self>                            \
    static void DescribeMembers(::engine::ClassBuilder<Self>& builder);

/// Stands in the .cpp file and lists the class's fields, properties and operations, private and class-level ones too.
/// A property `X` is `X()` and, if there is one, `SetX()`. An entry is a name or one of the forms below.
#define ENGINE_DESCRIBE(Class, ...)                                                                     \
    template <class Self>                                                                               \
    void Class::DescribeMembers([[maybe_unused]] ::engine::ClassBuilder<Self>& builder) {               \
        ENGINE_DETAIL_EACH(ENGINE_DETAIL_ENTRY, __VA_ARGS__)                                            \
    }                                                                                                   \
    const ::engine::ClassInfo& Class::StaticClass() {                                                   \
        static const ::engine::ClassInfo info(#Class, ::engine::detail::BaseClassOf<ThisClass>(),       \
                                              [](::engine::ClassInfo& described) {                      \
                                                  ::engine::ClassBuilder<ThisClass> builder(described); \
                                                  DescribeMembers(builder);                             \
                                              });                                                       \
        return info;                                                                                    \
    }                                                                                                   \
    [[maybe_unused]] static const ::engine::ClassInfo& ENGINE_DETAIL_JOIN(registered, __COUNTER__) =    \
        Class::StaticClass();

/// A reference that, when a file leaves it out, points to the component's own object, transform or sibling.
#define ENGINE_OWN(field) (builder.template AddField<&Self::field>(#field, ::engine::DefaultTarget::OwnObject))

/// The same, also looking among the object's descendants.
#define ENGINE_OWN_OR_CHILD(field) \
    (builder.template AddField<&Self::field>(#field, ::engine::DefaultTarget::OwnObjectOrChild))

/// A property that files may set. Files and copies write `field`; wired calls and scripts go through `SetX()`.
#define ENGINE_STORED(X, field)                                                                                \
    (builder.template AddProperty<&Self::X, &Self::Set##X>(#X), builder.template Add<&Self::Set##X>("Set" #X), \
     builder.template AddField<&Self::field>(#X))

/// A field under a name of its own.
#define ENGINE_FIELD(name, field) (builder.template AddField<&Self::field>(name))

/// A property under a name of its own.
#define ENGINE_PROPERTY(name, getter, setter) (builder.template AddProperty<&Self::getter, &Self::setter>(name))

/// One way to call an overloaded operation, or one that has default arguments: its name, then the parameter types.
#define ENGINE_OVERLOAD(operation, ...)         \
    (builder.template AddOverload<__VA_ARGS__>( \
        #operation, false,                      \
        [](Self* self, auto&&... arguments) -> decltype(auto) { return self->operation(arguments...); }))

/// The same for a class-level operation.
#define ENGINE_STATIC_OVERLOAD(operation, ...)  \
    (builder.template AddOverload<__VA_ARGS__>( \
        #operation, true, [](Self*, auto&&... arguments) -> decltype(auto) { return Self::operation(arguments...); }))

/// Stands after an enumeration, in its namespace, and lists the values that data may name.
#define ENGINE_ENUM(Enumeration, ...)                                                                              \
    [[maybe_unused]] inline std::span<const ::engine::Enumerator> EnumeratorsOf(Enumeration) {                     \
        using Self = Enumeration;                                                                                  \
        static constexpr ::engine::Enumerator all[] = {ENGINE_DETAIL_EACH(ENGINE_DETAIL_ENUMERATOR, __VA_ARGS__)}; \
        return all;                                                                                                \
    }

// clang-format off
#define ENGINE_DETAIL_ENUMERATOR(name) {#name, Self::name},

// An entry in parentheses is ready code; any other is a member's name.
#define ENGINE_DETAIL_ENTRY(entry) ENGINE_DETAIL_SECOND(ENGINE_DETAIL_IF_PARENTHESES entry, ENGINE_DETAIL_NAME, ~)(entry)
#define ENGINE_DETAIL_IF_PARENTHESES(...) ~, ENGINE_DETAIL_CODE
#define ENGINE_DETAIL_SECOND(...) ENGINE_DETAIL_SECOND_OF(__VA_ARGS__)
#define ENGINE_DETAIL_SECOND_OF(first, second, ...) second
#define ENGINE_DETAIL_CODE(code) code;
#define ENGINE_DETAIL_NAME(name)                                                                    \
    builder.template Add<&Self::name>(#name);                                                       \
    if constexpr (requires { &Self::Set##name; }) {                                                 \
        builder.template AddSetterOf<&Self::name, &Self::Set##name>("Set" #name);                   \
    }

// Applies a macro to each of up to 85 arguments.
#define ENGINE_DETAIL_EACH(macro, ...) __VA_OPT__(ENGINE_DETAIL_SCAN64(ENGINE_DETAIL_STEP(macro, __VA_ARGS__)))
#define ENGINE_DETAIL_STEP(macro, first, ...) macro(first) __VA_OPT__(ENGINE_DETAIL_AGAIN ENGINE_DETAIL_CALL (macro, __VA_ARGS__))
#define ENGINE_DETAIL_AGAIN() ENGINE_DETAIL_STEP
#define ENGINE_DETAIL_CALL ()
#define ENGINE_DETAIL_SCAN64(...) ENGINE_DETAIL_SCAN16(ENGINE_DETAIL_SCAN16(ENGINE_DETAIL_SCAN16(ENGINE_DETAIL_SCAN16(__VA_ARGS__))))
#define ENGINE_DETAIL_SCAN16(...) ENGINE_DETAIL_SCAN4(ENGINE_DETAIL_SCAN4(ENGINE_DETAIL_SCAN4(ENGINE_DETAIL_SCAN4(__VA_ARGS__))))
#define ENGINE_DETAIL_SCAN4(...) ENGINE_DETAIL_SCAN(ENGINE_DETAIL_SCAN(ENGINE_DETAIL_SCAN(ENGINE_DETAIL_SCAN(__VA_ARGS__))))
#define ENGINE_DETAIL_SCAN(...) __VA_ARGS__
#define ENGINE_DETAIL_JOIN(a, b) ENGINE_DETAIL_JOIN_NOW(a, b)
#define ENGINE_DETAIL_JOIN_NOW(a, b) a##b
// clang-format on
