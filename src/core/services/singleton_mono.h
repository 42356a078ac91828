#pragma once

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

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace vantric
