#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "engine/reflect/error.h"
#include "engine/reflect/object.h"

namespace engine {

/// What using an empty or dead Ref throws. It knows where the Ref stands, so that the catch can name the field.
class MissingReferenceError : public Error {
public:
    MissingReferenceError(const std::string& message, const void* reference) : Error(message), _where(reference) {}

    /// The address of the Ref that was used: a field of some object, an item of a list field, or a local.
    const void* Where() const { return _where; }

private:
    const void* _where;
};

[[noreturn]] void ThrowMissingReference(const std::type_info& type, bool wasSet, const void* reference);

/// A handle to an object: trivially copyable, false once its target is destroyed, and throwing when used then.
/// `T` is a class of object, or an interface that objects implement.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, const T*> Ref(U* target) : _handle(target ? HandleOf(*target) : Handle{}) {}

    template <class U>
    requires std::is_convertible_v<U*, const T*> Ref(U& target) : _handle(HandleOf(target)) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> || std::is_same_v<T, Object> Ref(Ref<U> other)
        : _handle(other.GetHandle()) {}

    /// The target, or null. The pointer is good until the end of the frame.
    T* Get() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(Object::Find(_handle));
        } else {
            return dynamic_cast<T*>(Object::Find(_handle));
        }
    }

    T* operator->() const { return &**this; }

    T& operator*() const {
        T* target = Get();
        if (!target) ThrowMissingReference(typeid(T), _handle != Handle{}, this);
        return *target;
    }

    explicit operator bool() const { return Object::Find(_handle) != nullptr; }

    /// The same target as a `U`; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Object::Find(_handle));
    }

    Handle GetHandle() const { return _handle; }

    /// Refs are equal when they were made from the same object, whether or not it still lives.
    template <class U>
    bool operator==(Ref<U> other) const {
        return _handle == other.GetHandle();
    }
    bool operator==(const Object* other) const { return Object::Find(_handle) == other; }
    bool operator<(Ref other) const { return _handle < other._handle; }

private:
    template <class U>
    static Handle HandleOf(const U& target) {
        if constexpr (std::is_base_of_v<Object, U>) {
            return target.GetHandle();
        } else {
            return dynamic_cast<const Object&>(target).GetHandle();
        }
    }

    Handle _handle;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(engine::Ref<T> ref) const noexcept { return ref.GetHandle().Index; }
};
