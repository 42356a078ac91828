#pragma once

#include "engine/engine.h"

namespace vantric {

/// A data asset of the SkyHopper mode that holds nothing yet.
class SkyHopperPolygonColliderSOReplacement : public engine::Asset {
    ENGINE_CLASS(SkyHopperPolygonColliderSOReplacement, engine::Asset)
};

}  // namespace vantric
