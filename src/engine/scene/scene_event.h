#pragma once

#include "engine/reflect/codecs.h"
#include "engine/scene/listener.h"

namespace engine {

/// The calls that a content file has wired to one event.
class Wiring {
public:
    /// `argument` is the type of the event's argument, if it has one.
    void Read(const Value& calls, const Type* argument, const Resolver& resolver);
    Value Write() const;
    Wiring Remapped(const Remap& remap) const;

    bool IsEmpty() const { return !_calls; }
    /// Runs each call; one that fails is logged and the rest go on.
    void Invoke(const Value& argument) const;

private:
    struct Call;

    std::shared_ptr<const std::vector<Call>> _calls;
};

/// An event with no argument or one, to which content files wire calls. It calls those, then its code listeners.
template <class... Args>
class SceneEvent {
    static_assert(sizeof...(Args) <= 1);

public:
    /// Takes what a Listener is made from: `(this, &Class::Method)`, `(this, lambda)`... A listener may be added twice.
    template <class... Parts>
    void AddListener(Parts&&... parts) {
        _listeners.Add(Listener<Args...>(std::forward<Parts>(parts)...));
    }

    /// Removes every copy.
    template <class... Parts>
    void RemoveListener(Parts&&... parts) {
        _listeners.Remove(Listener<Args...>(std::forward<Parts>(parts)...));
    }

    void Invoke(Args... args) const {
        const ListenerList<Args...> listeners = _listeners;
        if (!_wiring.IsEmpty()) _wiring.Invoke(Value(ToValue(args)...));
        listeners.Invoke(args...);
    }

private:
    friend struct Codec<SceneEvent>;

    Wiring _wiring;
    ListenerList<Args...> _listeners;
};

template <class... Args>
struct Codec<SceneEvent<Args...>> {
    using Event = SceneEvent<Args...>;
    static constexpr TypeKind Kind = TypeKind::List;
    static constexpr bool IsEvent = true;
    static std::string Name() { return (std::string("event") + ... + (" of " + detail::TypeNameOf<Args>())); }

    static void Read(const Value& from, Event& to, const Resolver& resolver) {
        const Type* arguments[] = {&TypeOf<Args>..., nullptr};
        to._wiring.Read(from, arguments[0], resolver);
    }
    static Value Write(const Event& from) { return from._wiring.Write(); }
    static void Copy(const Event& from, Event& to, const Remap& remap) { to._wiring = from._wiring.Remapped(remap); }
};

}  // namespace engine
