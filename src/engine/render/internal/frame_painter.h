#pragma once

#include "engine/render/image_effect.h"
#include "engine/render/internal/batch_drawer.h"
#include "engine/render/internal/render_target.h"
#include "engine/render/internal/stage.h"
#include "engine/render/render_settings.h"

namespace engine {

/// Makes a picture of the stage, pass by pass: each camera's shadows and scene, the smoothing, then the overlays.
class FramePainter {
public:
    /// A graphics context is current for as long as it lasts.
    FramePainter();

    const RenderTarget& Paint();
    DrawStatistics Statistics() const { return _drawer.Statistics; }

private:
    void PaintCameras(const RenderTarget& target);
    void PaintCamera(const Camera& camera, const RenderTarget& target);
    /// Paints the camera apart, runs its image effects over that picture, and lays the result on the target.
    void PaintWithEffects(const Camera& camera, const RenderTarget& target, std::span<ImageEffect* const> effects);
    /// Covers the target with the picture.
    void PaintCovering(const Texture& picture, const RenderTarget& target);
    void PaintShadows(const Camera& camera, const Light& sun, FrameUniforms& uniforms);
    void PaintFiltered(const RenderTarget& source);
    void PaintOverlays();
    void AddSky(const Camera& camera);
    /// Queues what the camera shows of the renderers for which `isWanted(renderer, bounds)` holds.
    template <class Predicate>
    void GatherRenderers(const Camera& camera, Predicate isWanted);
    FrameUniforms SceneUniforms(const Camera& camera, const Light* sun) const;

    AntiAliasing _automaticSmoothing;
    Atmosphere _air;
    std::vector<Camera*> _cameras;
    Material _sky{Shader::Find("Sky")};
    Material _edgeFilter{Shader::Find("Smooth Edges")};

    DrawQueue _queue;
    BatchDrawer _drawer;
    std::optional<ShadowMap> _shadowMap;
    /// The cameras' picture before its edges are smoothed.
    std::optional<RenderTarget> _rough;
    std::optional<RenderTarget> _picture;
    Material _copy{Shader::Find("Hidden/Copy")};
    /// A camera with image effects draws here, and its picture goes through the effects between the two textures.
    std::optional<RenderTarget> _unprocessed;
    Ref<RenderTexture> _effectSource;
    Ref<RenderTexture> _effectDestination;
    std::vector<ImageEffect*> _effects;
};

}  // namespace engine
