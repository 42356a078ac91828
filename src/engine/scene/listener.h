#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/reflect/ref.h"

namespace engine {

/// Something to call: an object and one of its methods, a function, or a lambda. Listeners can be compared, and one
/// whose object has been destroyed does nothing. The callee may take the arguments or ignore them all.
template <class... Args>
class Listener {
public:
    Listener() = default;
    Listener(std::nullptr_t) {}

    /// `target` is an engine object, or a plain one that outlives the listener.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Listener(T* target, Method method)
        : _target(target), _call(&CallMethod<T, Method>) {
        if constexpr (std::is_base_of_v<Object, T>) _owner = target->GetHandle();
        Remember(method);
    }

    /// A lambda that lives as long as `owner`, and so may capture it. It equals only its own copies.
    template <class Lambda>
    requires(!std::is_member_function_pointer_v<Lambda>) Listener(const Object* owner, Lambda lambda)
        : Listener(std::move(lambda)) {
        _owner = owner->GetHandle();
    }

    template <class T, class Callee>
    Listener(Ref<T> target, Callee callee) : Listener(&*target, std::move(callee)) {}

    /// A function or a lambda that depends on no object's life.
    template <class Callee>
    requires(!std::is_same_v<Callee, Listener>) &&
        (std::is_invocable_v<Callee&, Args...> || std::is_invocable_v<Callee&>)Listener(Callee callee)
        : _call(&CallFunction<Callee>) {
        if constexpr (std::is_pointer_v<Callee>) {
            Remember(callee);
        } else {
            _lambda = std::make_shared<Callee>(std::move(callee));
        }
    }

    bool IsOrphaned() const { return _owner != Handle{} && !Object::Find(_owner); }
    /// Whether a call would reach anything.
    explicit operator bool() const { return _call && !IsOrphaned(); }

    void operator()(const Args&... args) const {
        if (*this) _call(*this, args...);
    }

    bool operator==(const Listener& other) const {
        const bool isSameTarget = _owner == other._owner && (_owner != Handle{} || _target == other._target);
        return isSameTarget && _pointer == other._pointer && _lambda == other._lambda;
    }

private:
    template <class Pointer>
    void Remember(Pointer pointer) {
        static_assert(sizeof(pointer) <= sizeof(_pointer));
        std::memcpy(_pointer.data(), &pointer, sizeof(pointer));
    }

    template <class Pointer>
    Pointer Recall() const {
        Pointer pointer;
        std::memcpy(&pointer, _pointer.data(), sizeof(pointer));
        return pointer;
    }

    template <class T, class Method>
    static void CallMethod(const Listener& self, [[maybe_unused]] const Args&... args) {
        T* target = static_cast<T*>(const_cast<void*>(self._target));
        if constexpr (std::is_invocable_v<Method, T*, const Args&...>) {
            (target->*self.Recall<Method>())(args...);
        } else {
            (target->*self.Recall<Method>())();
        }
    }

    template <class Callee>
    static void CallFunction(const Listener& self, const Args&... args) {
        if constexpr (std::is_pointer_v<Callee>) {
            CallWithOrWithout(*self.Recall<Callee>(), args...);
        } else {
            // The lambda may replace the very listener that holds it.
            const std::shared_ptr<void> keptAlive = self._lambda;
            CallWithOrWithout(*static_cast<Callee*>(keptAlive.get()), args...);
        }
    }

    template <class Callee>
    static void CallWithOrWithout(Callee& callee, [[maybe_unused]] const Args&... args) {
        if constexpr (std::is_invocable_v<Callee&, const Args&...>) {
            callee(args...);
        } else {
            callee();
        }
    }

    Handle _owner;
    const void* _target = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> _pointer{};
    std::shared_ptr<void> _lambda;
    void (*_call)(const Listener&, const Args&...) = nullptr;
};

/// Listeners in order of arrival. A pass calls those present when it began, whatever they add or remove meanwhile.
template <class... Args>
class ListenerList {
public:
    using Entry = Listener<Args...>;

    void Add(Entry listener) {
        std::vector<Entry>& entries = Edit();
        // Dropping orphans just before the list would grow keeps it bounded at constant cost per call.
        if (entries.size() == entries.capacity()) std::erase_if(entries, std::mem_fn(&Entry::IsOrphaned));
        entries.push_back(std::move(listener));
    }

    /// Removes every copy.
    void Remove(const Entry& listener) {
        if (Contains(listener)) std::erase(Edit(), listener);
    }

    void Clear() { _entries.reset(); }

    bool Contains(const Entry& listener) const {
        return _entries && std::find(_entries->begin(), _entries->end(), listener) != _entries->end();
    }

    /// Not counting those whose object is gone.
    int Count() const {
        if (!_entries) return 0;
        return static_cast<int>(std::count_if(_entries->begin(), _entries->end(), std::not_fn(&Entry::IsOrphaned)));
    }

    void Invoke(const Args&... args) const {
        const auto snapshot = _entries;
        if (!snapshot) return;
        for (const Entry& listener : *snapshot) listener(args...);
    }

private:
    /// The entries are shared with running passes and with copies of the list, and copied only when one must change.
    std::vector<Entry>& Edit() {
        if (_entries.use_count() != 1) {
            _entries = std::make_shared<std::vector<Entry>>(_entries ? *_entries : std::vector<Entry>());
        }
        return *_entries;
    }

    std::shared_ptr<std::vector<Entry>> _entries;
};

}  // namespace engine
