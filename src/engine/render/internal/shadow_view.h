#pragma once

#include "engine/render/camera.h"

namespace engine {

/// The sun's view of what a camera sees nearby. It keeps its size and moves by whole texels, so that the edges of
/// shadows stand still while the camera moves and turns.
struct ShadowView {
    ShadowView(const Camera& camera, Quaternion sunRotation, float distance, int resolution);

    Matrix4 WorldToClip;
    /// In units.
    float TexelSize;
    /// How far a shadow can fall.
    float Depth;
};

}  // namespace engine
