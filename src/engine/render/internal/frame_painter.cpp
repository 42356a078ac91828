/*
 * Paints a whole picture: the cameras from the lowest depth up, then smoothing, then overlays on
 * top. For each camera it draws a shadow map if the sun casts shadows, then the scene, with a
 * detour through a separate target if the camera's object has active image effects. The passes
 * share one `_queue` and one `_drawer`, so each must fill, finish and draw the queue before the
 * next begins it. Targets are kept between pictures while the screen's size stays the same. A GL
 * context must be current from construction on.
 */
#include "engine/render/internal/frame_painter.h"

#include "engine/device/screen.h"
#include "engine/render/internal/shadow_view.h"
#include "engine/render/light.h"

namespace engine {
namespace {

constexpr int SampleCount = 4;
/// What a sun of intensity 1 adds to the ambient light.
constexpr float SunShare = 0.5f;

bool IsSoftwareRasteriser() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

Vector4 ToVector4(Vector3 v) {
    return {v.x, v.y, v.z, 0};
}

const RenderTarget& Fit(std::optional<RenderTarget>& target, int samples) {
    return target && target->Is(Screen::Size(), samples) ? *target : target.emplace(Screen::Size(), samples);
}

void Clear(GLbitfield buffers, Color color = Color::Black) {
    // The colour's own alpha is ignored, so a cleared picture is opaque.
    glClearColor(color.r, color.g, color.b, 1);
    glClear(buffers);
}

const Light* FindSun() {
    const std::vector<Light*>& lights = GetSystem<Stage>().Lights;
    // Of several equally bright lights the first wins.
    return lights.empty() ? nullptr : *std::ranges::max_element(lights, {}, &Light::Intensity);
}

/// A quad whose texture coordinates span the screen, with each corner where `placeOf` puts those.
template <class PlaceOf>
std::array<DrawVertex, 4> ScreenQuad(PlaceOf placeOf) {
    const auto corner = [&](Vector2 uv) { return DrawVertex{placeOf(uv), Color::White, uv}; };
    // Clockwise from the bottom left. `DrawQueue` splits this into 0, 1, 2 and 0, 2, 3, and
    // clockwise faces are front faces, so the sky is not culled as a back face.
    return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
}

FrameUniforms ScreenUniforms() {
    const Vector2 size = ToVector2(Screen::Size());
    // Maps pixels to clip space, flat at depth 0: on a screen 800 wide, x = 200 becomes 200 * 2 /
    // 800 - 1 = -0.5.
    return {.WorldToClip = Matrix4::FromPose({-1, -1, 0}, {}, {2 / size.x, 2 / size.y, 0}),
            .AmbientSky = Color::White,
            .AmbientEquator = Color::White,
            .AmbientGround = Color::White,
            .ScreenSize = size,
            .Time = Time::Now()};
}

}  // namespace

FramePainter::FramePainter()
    : _automaticSmoothing(IsSoftwareRasteriser() ? AntiAliasing::Filter : AntiAliasing::Multisample) {}

const RenderTarget& FramePainter::Paint() {
    const std::vector<RenderSettings*>& settings = GetSystem<Stage>().Settings;
    // The last settings on the stage win, and defaults serve when there are none.
    _air = settings.empty() ? Atmosphere() : static_cast<const Atmosphere&>(*settings.back());
    _drawer.BeginPicture();

    // Fitted first, as `PaintFiltered` and `PaintOverlays` draw into `_picture` without checking
    // it.
    const RenderTarget& picture = Fit(_picture, 0);
    const AntiAliasing smoothing =
        _air.AntiAliasing == AntiAliasing::Automatic ? _automaticSmoothing : _air.AntiAliasing;
    if (smoothing == AntiAliasing::Multisample) {
        PaintCameras(Fit(_rough, SampleCount));
        _rough->CopyTo(picture.Framebuffer());
    } else if (smoothing == AntiAliasing::Filter) {
        // The filter cannot read the texture it draws into, so the cameras get a target of their
        // own.
        PaintCameras(Fit(_rough, 0));
        PaintFiltered(*_rough);
    } else {
        PaintCameras(picture);
    }
    // Comes after smoothing, which thus leaves the overlays untouched.
    PaintOverlays();
    return picture;
}

void FramePainter::PaintCameras(const RenderTarget& target) {
    _cameras.clear();
    for (Camera* camera : GetSystem<Stage>().Cameras) {
        // Inserting after equals keeps cameras of the same depth in stage order: depths 0, -1, 0
        // become -1, 0, 0 with the first 0 still ahead.
        _cameras.insert(std::ranges::upper_bound(_cameras, camera->Depth, {}, &Camera::Depth), camera);
    }
    // The target still holds the last picture. A first camera that clears only depth would draw
    // over it, and without cameras it would simply stay.
    if (_cameras.empty() || _cameras.front()->Clear == CameraClear::Depth) {
        target.Bind();
        Clear(GL_COLOR_BUFFER_BIT);
    }
    for (const Camera* camera : _cameras) {
        _effects.clear();
        for (Component* component : camera->GetSceneObject().Components()) {
            auto* effect = dynamic_cast<ImageEffect*>(component);
            if (effect && component->IsActiveAndEnabled()) _effects.push_back(effect);
        }
        _effects.empty() ? PaintCamera(*camera, target) : PaintWithEffects(*camera, target, _effects);
    }
}

void FramePainter::PaintWithEffects(const Camera& camera, const RenderTarget& target,
                                    std::span<ImageEffect* const> effects) {
    const Vector2Int size = Screen::Size();
    if (!_unprocessed || !_unprocessed->Is(size, 0)) _unprocessed.emplace(size, 0, true);
    // Such a camera draws over the ones before it, so their picture has to be there first, and the
    // effects then change it too.
    if (camera.Clear == CameraClear::Depth) target.CopyTo(_unprocessed->Framebuffer());
    PaintCamera(camera, *_unprocessed);
    for (Ref<RenderTexture>* texture : {&_effectSource, &_effectDestination}) {
        if (!*texture || (*texture)->Size() != size) *texture = CreateAsset<RenderTexture>(size);
    }
    _unprocessed->ReadInto(*_effectSource);
    _unprocessed->BindDepthTexture(RenderTarget::DepthUnit);
    for (ImageEffect* effect : effects) {
        const uint32_t before = _effectDestination->Version();
        Guarded(dynamic_cast<const Object*>(effect), "An image effect",
                [&] { effect->WhenRenderImage(*_effectSource, *_effectDestination); });
        // A changed version means that the effect wrote, so its output becomes the next source.
        // With textures A and B, the first effect writes B, the second writes nothing, and the
        // third reads B and writes A. After the loop `_effectSource` thus holds the result.
        if (_effectDestination->Version() != before) std::swap(_effectSource, _effectDestination);
    }
    PaintCovering(*_effectSource, target);
}

void FramePainter::PaintCovering(const Texture& picture, const RenderTarget& target) {
    const auto quad = ScreenQuad([](Vector2 uv) { return ToVector3(Scale(uv, ToVector2(Screen::Size()))); });
    _queue.Begin(Pass::Screen, nullptr);
    _queue.Add({.Vertices = quad, .Material = &_copy, .Texture = &picture});
    _queue.Finish();
    target.Bind();
    _drawer.Draw(_queue, ScreenUniforms());
}

void FramePainter::PaintCamera(const Camera& camera, const RenderTarget& target) {
    const Light* sun = FindSun();
    FrameUniforms uniforms = SceneUniforms(camera, sun);
    // Comes before the scene's `Begin`, as it uses the same queue, and fills in the shadow part of
    // `uniforms`.
    if (sun && sun->CastShadows && _air.ShadowDistance > 0) PaintShadows(camera, *sun, uniforms);

    const Frustum view(uniforms.WorldToClip);
    _queue.Begin(Pass::Scene, &camera);
    if (camera.Clear == CameraClear::Sky) AddSky(camera);
    GatherRenderers(camera, [&](const Renderer&, const Bounds& bounds) { return view.Touches(bounds); });
    // Bound only now, because painting shadows binds the shadow map.
    target.Bind();
    Clear(GL_DEPTH_BUFFER_BIT | (camera.Clear == CameraClear::Depth ? 0 : GL_COLOR_BUFFER_BIT), camera.BackgroundColor);
    _drawer.Draw(_queue, uniforms);
}

void FramePainter::PaintShadows(const Camera& camera, const Light& sun, FrameUniforms& uniforms) {
    const int side = ClampInt(_air.ShadowResolution, 64, 4096);
    const ShadowView shadow(camera, sun.GetTransform().Rotation(), _air.ShadowDistance, side);
    const Frustum sunView(shadow.WorldToClip);
    const Frustum cameraView(uniforms.WorldToClip);
    // An object outside the view may still cast a shadow into it, so its bounds are swept along
    // the light for the test.
    const Vector3 fall = sun.GetTransform().Forward() * shadow.Depth;
    _queue.Begin(Pass::Shadow, &camera);
    GatherRenderers(camera, [&](const Renderer& renderer, const Bounds& bounds) {
        return renderer.CastShadows && sunView.Touches(bounds) && cameraView.TouchesSwept(bounds, fall);
    });
    // `ShadowStrength` is still 0 here, so the scene is then drawn with programs that lack
    // SHADOWED.
    if (_queue.Batches().empty()) return;

    if (!_shadowMap || _shadowMap->Side() != side) _shadowMap.emplace(side);
    _shadowMap->BindAndClear();
    FrameUniforms fromSun = uniforms;
    fromSun.WorldToClip = shadow.WorldToClip;
    _drawer.Draw(_queue, fromSun);

    // Halving and adding a half takes clip space, -1 to 1, to texture coordinates, 0 to 1: -1
    // becomes 0, and 0.5 becomes 0.75.
    uniforms.WorldToShadow = Matrix4::FromPose(Vector3::One / 2, {}, Vector3::One / 2) * shadow.WorldToClip;
    uniforms.ShadowStrength = Clamp01(sun.ShadowStrength);
    uniforms.ShadowDistance = _air.ShadowDistance;
    uniforms.ShadowTexelSize = shadow.TexelSize;
    uniforms.ShadowTexelUv = sun.SoftShadows ? 1.f / side : 0;
}

void FramePainter::PaintFiltered(const RenderTarget& source) {
    const auto quad = ScreenQuad([](Vector2 uv) { return ToVector3(Scale(uv, ToVector2(Screen::Size()))); });
    _queue.Begin(Pass::Screen, nullptr);
    _queue.Add({.Vertices = quad, .Material = &_edgeFilter});
    _queue.Finish();
    _picture->Bind();
    // The source is a bare GL texture and not a `Texture`, so the queue cannot carry it. It must
    // stay bound to unit 0 until the draw.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source.ColorTexture());
    _drawer.Draw(_queue, ScreenUniforms());
}

void FramePainter::PaintOverlays() {
    // One queue takes all overlays, and the screen pass keeps the order of adding, so later ones
    // draw over earlier ones.
    _queue.Begin(Pass::Screen, nullptr);
    const std::vector<Overlay*>& overlays = GetSystem<Stage>().Overlays;
    // By index: an overlay may add another.
    for (size_t i = 0; i < overlays.size(); ++i)
        Guarded(nullptr, "An overlay", [&] { overlays[i]->DrawOverlay(_queue); });
    _queue.Finish();
    _picture->Bind();
    _drawer.Draw(_queue, ScreenUniforms());
}

void FramePainter::AddSky(const Camera& camera) {
    const Material* sky = _air.SkyMaterial ? _air.SkyMaterial.Get() : &_sky;
    _sky.SetColor("_Top", _air.SkyTop);
    _sky.SetColor("_Horizon", _air.SkyHorizon);
    _sky.SetColor("_Bottom", _air.SkyBottom);
    // Halfway between the clip planes, so that neither cuts the quad: near 1 and far 99 put it at
    // 50.
    const float distance = (camera.NearClip + camera.FarClip) / 2;
    const auto quad = ScreenQuad([&](Vector2 uv) { return camera.ViewportToWorldPoint(ToVector3(uv, distance)); });
    _queue.Add({.Vertices = quad, .Material = sky});
}

// Ends with `Finish`, so whatever else the pass draws must be added before the call.
template <class Predicate>
void FramePainter::GatherRenderers(const Camera& camera, Predicate isWanted) {
    for (Renderer* renderer : GetSystem<Stage>().Renderers()) {
        if (!camera.CullingMask.Contains(renderer->GetSceneObject().Layer())) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (isWanted(*renderer, bounds)) _queue.Gather(*renderer, bounds);
    }
    _queue.Finish();
}

FrameUniforms FramePainter::SceneUniforms(const Camera& camera, const Light* sun) const {
    // A mode that is none of the three draws as linear fog.
    const bool isExponential = _air.FogMode == FogMode::Exponential || _air.FogMode == FogMode::ExponentialSquared;
    const bool isLinearFog = _air.Fog && !isExponential;
    // The sun's forward is the way its light travels, hence the minus. Linear fog from 20 to 120
    // grows by 1 / 100 = 0.01 per unit; an end at or before the start counts as `MinimumLength`
    // away, which keeps the division from reaching zero or below. The shadow fields stay 0 until
    // `PaintShadows` fills them.
    return {.WorldToClip = camera.ProjectionMatrix() * camera.ViewMatrix(),
            .CameraPosition = ToVector4(camera.GetTransform().Position()),
            .CameraForward = ToVector4(camera.GetTransform().Forward()),
            .ToSun = ToVector4(sun ? -sun->GetTransform().Forward() : Vector3::Up),
            .SunColor = sun ? sun->Color * (sun->Intensity * SunShare) : Color::Black,
            .AmbientSky = _air.AmbientSky,
            .AmbientEquator = _air.AmbientEquator,
            .AmbientGround = _air.AmbientGround,
            .FogColor = _air.FogColor,
            .ScreenSize = ToVector2(Screen::Size()),
            .Time = Time::Now(),
            .FogStart = _air.FogStart,
            .FogGrowth = isLinearFog ? 1 / std::max(_air.FogEnd - _air.FogStart, MinimumLength) : 0,
            .FogDensity = _air.Fog && isExponential ? std::max(_air.FogDensity, 0.f) : 0,
            .FogSquared = _air.FogMode == FogMode::ExponentialSquared ? 1.f : 0.f};
}

}  // namespace engine
