#pragma once

#include <functional>

#include "engine/engine.h"

namespace vantric {

/// The base of every component of which a scene has one. `T` is the deriving class. It has no description of its
/// own: `T` names `Base` in its ENGINE_CLASS and lists `Instance` among its members.
template <class T, class Base = engine::Component>
class SingletonMono : public Base {
public:
    /// The cached instance, else the first in the scene, else nothing. It never creates one.
    static engine::Ref<T> Instance() {
        if (!_instance) _instance = engine::FindFirst<T>();
        return _instance;
    }

    /// Whether a live instance is cached; it does not search.
    static bool IsIntialized() { return static_cast<bool>(_instance); }

protected:
    /// For classes that register when they are created.
    void BecomeInstance() { _instance = static_cast<T*>(this); }
    static void SetInstance(engine::Ref<T> instance) { _instance = instance; }

    /// The plain look-up, for a `T` whose own Instance() readies what it finds: the call that first finds the instance
    /// also runs `prepare`, a member function or a callable that takes a `T&`, on it. Later calls take it as it is.
    template <class Prepare>
    static engine::Ref<T> InstancePreparedBy(Prepare prepare) {
        return InstanceOrMade([] { return engine::Ref<T>(); }, prepare);
    }

    /// The same, but with none in the scene the instance is the one that `make` gives, and is cached.
    template <class Make, class Prepare>
    static engine::Ref<T> InstanceOrMade(Make make, Prepare prepare) {
        if (IsIntialized()) return _instance;
        engine::Ref<T> instance = SingletonMono::Instance();
        if (!instance) {
            instance = make();
            SetInstance(instance);
        }
        if (instance) std::invoke(prepare, *instance);
        return instance;
    }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace vantric
