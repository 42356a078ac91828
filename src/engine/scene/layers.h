#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/reflect/codecs.h"

namespace engine {

inline constexpr int LayerCount = 32;

/// The names of the layers, which content/common/layers.json gives. Layer 0 is always "Default".
class Layers {
public:
    /// -1 when no layer has the name.
    static int Find(std::string_view name);
    /// Empty when the layer has no name.
    static std::string NameOf(int layer);
    /// The layer that data names or numbers; throws a DataError when there is none.
    static int Read(const Value& nameOrNumber);
};

/// A set of layers. In data it is a list of their names.
struct LayerMask {
    uint32_t Bits = 0;

    static const LayerMask Everything;

    /// Throws for a name that no layer has.
    static LayerMask Of(std::initializer_list<std::string_view> names);
    static constexpr LayerMask Only(int layer) { return {1u << (layer & (LayerCount - 1))}; }

    constexpr bool Contains(int layer) const { return (Bits & Only(layer).Bits) != 0; }
    constexpr LayerMask operator~() const { return {~Bits}; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

inline constexpr LayerMask LayerMask::Everything{~0u};

ENGINE_PLAIN_CODEC(LayerMask, List);

}  // namespace engine
