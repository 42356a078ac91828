#pragma once

#include <utility>

namespace engine {

/// Links all class-level variables, so that a new world can put them back to their first values.
class PerWorldBase {
public:
    PerWorldBase(const PerWorldBase&) = delete;
    PerWorldBase& operator=(const PerWorldBase&) = delete;

    static void ResetAll();

protected:
    PerWorldBase();
    ~PerWorldBase() = default;

private:
    virtual void Reset() = 0;

    PerWorldBase* _next;
};

/// A class-level variable that every world starts afresh: `static inline PerWorld<int> Count{0};`.
/// A plain static Ref needs no such help, since it dies with its target.
template <class T>
class PerWorld final : PerWorldBase {
public:
    PerWorld() = default;
    explicit PerWorld(T initial) : _initial(std::move(initial)), _value(_initial) {}

    PerWorld& operator=(T value) {
        _value = std::move(value);
        return *this;
    }

    operator T&() { return _value; }
    T& operator*() { return _value; }
    T* operator->() { return &_value; }

private:
    void Reset() override { _value = _initial; }

    T _initial{};
    T _value{};
};

}  // namespace engine
