#pragma once

#include "engine/scene/asset.h"
#include "engine/scene/lifetime.h"

namespace engine {

/// A component's reference to an asset that others may share, and that it can swap for a copy of its own.
/// In data it is a plain reference.
template <class T>
class AssetSlot {
public:
    Ref<T> Held;

    bool HoldsOwnCopy() const { return Held && std::ranges::find(_copies, Held) != _copies.end(); }
    void HoldCopyOf(const T& original) { Held = _copies.emplace_back(CreateAsset<T>(original)); }

    /// Holds an asset as if it were its own copy, in place of the one that it adopted before.
    void Adopt(Ref<T> asset) {
        std::erase(_copies, _adopted);
        if (_adopted != asset) Destroy(_adopted);
        if (asset) _copies.push_back(asset);
        _adopted = asset;
        Held = asset;
    }

    /// Also those that it no longer holds, which last until now because somebody may put them back.
    void DestroyCopies() const {
        for (const Ref<T> copy : _copies) Destroy(copy);
    }

private:
    std::vector<Ref<T>> _copies;
    Ref<T> _adopted;
};

template <class T>
struct Codec<AssetSlot<T>> : Codec<Ref<T>> {
    static void Read(const Value& from, AssetSlot<T>& to, const Resolver& resolver) {
        to.Held = FromValue<Ref<T>>(from, resolver);
    }
    static Value Write(const AssetSlot<T>& from) { return ToValue(from.Held); }

    /// An own copy goes with its owner, so the owner's twin needs another.
    static void Copy(const AssetSlot<T>& from, AssetSlot<T>& to, const Remap&) {
        to = {};
        to.Held = from.Held;
        if (from.HoldsOwnCopy()) to.HoldCopyOf(*from.Held);
    }
};

}  // namespace engine
