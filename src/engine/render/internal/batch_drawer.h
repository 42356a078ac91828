#pragma once

#include "engine/render/drawing.h"
#include "engine/render/internal/draw_queue.h"
#include "engine/render/internal/shader_program.h"

namespace engine {

/// What all shaders of a pass are told: the block `Frame` of include/frame.glsl, member by member.
struct FrameUniforms {
    Matrix4 WorldToClip;
    Matrix4 WorldToShadow;
    Vector4 CameraPosition;
    Vector4 CameraForward;
    Vector4 ToSun;
    Color SunColor;
    Color AmbientSky;
    Color AmbientEquator;
    Color AmbientGround;
    Color FogColor;
    Vector2 ScreenSize;
    float Time = 0;
    float FogStart = 0;
    /// Linear fog: the share that each unit beyond the start adds; 0 without fog.
    float FogGrowth = 0;
    /// Exponential fog: per unit, and 0 without. Squared when `FogSquared` is 1.
    float FogDensity = 0;
    float FogSquared = 0;
    /// 0 without shadows.
    float ShadowStrength = 0;
    float ShadowDistance = 0;
    /// The side of a texel of the shadow map: in units, then in texture coordinates, or 0 for hard shadows.
    float ShadowTexelSize = 0;
    float ShadowTexelUv = 0;
    std::array<float, 1> Padding{};
};

/// Turns batches into draw calls, into whatever target is bound.
class BatchDrawer {
public:
    DrawStatistics Statistics;

    BatchDrawer();

    /// Frees what destroyed assets left behind, and starts the statistics afresh.
    void BeginPicture();
    /// Draws a finished queue, and leaves depth writable and nothing clipped.
    void Draw(const DrawQueue& queue, const FrameUniforms& uniforms);

private:
    bool UseMaterial(const Batch& batch, Pass pass, bool hasShadows);
    void DrawInstances(const Batch& batch);
    void DrawTriangles(const Batch& batch);
    void CountCall(size_t indexCount);

    GpuCache<GpuMesh> _meshes;
    GpuCache<GpuTexture> _textures;
    /// For each shader, its programs by their definitions.
    GpuCache<std::map<std::string, ShaderProgram>> _programs;
    std::string _definitions;

    GlBuffer _uniforms;
    GlBuffer _instances;
    GlVertexArray _looseLayout;
    GlBuffer _looseVertices;
    GlBuffer _looseIndices;
};

}  // namespace engine
