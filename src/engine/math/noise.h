#pragma once

namespace engine {

/// Smooth noise in 0..1 that is the same in every run. Its features are about a unit wide, and it is 0.5 wherever
/// both coordinates are whole.
float GradientNoise(float x, float y);

}  // namespace engine
