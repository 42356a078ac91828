#pragma once

#include <array>

#include "engine/scene/layers.h"

namespace engine {

/// Which layers meet which. At first all do.
class LayerRules {
public:
    bool Meet(int layer, int other) const { return !_ignored[layer].Contains(other); }
    /// The bits of the layers that meet this one.
    uint32_t Partners(int layer) const { return ~_ignored[layer].Bits; }

    void Ignore(LayerMask some, LayerMask others, bool areIgnored) {
        for (int layer = 0; layer < LayerCount; ++layer) {
            const uint32_t partners =
                (some.Contains(layer) ? others.Bits : 0) | (others.Contains(layer) ? some.Bits : 0);
            uint32_t& bits = _ignored[layer].Bits;
            bits = areIgnored ? bits | partners : bits & ~partners;
        }
    }

    bool operator==(const LayerRules&) const = default;

private:
    std::array<LayerMask, LayerCount> _ignored;
};

}  // namespace engine
