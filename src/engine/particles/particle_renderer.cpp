/*
 * Turns the live particles of one system into draw calls. Each particle becomes either an instance
 * of a mesh or a quad facing the camera, with a second quad for its trail if one is wanted. The
 * vertices and instances are gathered in buffers that all renderers share through
 * `ParticleDrawing`, so each method clears its buffer before filling it. `WorldBounds` estimates
 * the reach of the same shapes, and has to grow with whatever is drawn.
 */
#include "engine/particles/particle_renderer.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The side of one square cell, which makes the whole texture 512 by 128 pixels.
constexpr int LookPixels = 128;

/// The soft and the hard look in the first and third of four cells, so that systems of any look can share a draw call.
/// The empty cells keep one from bleeding into the other when a particle is drawn small.
Texture PaintLooks() {
    Texture looks({4 * LookPixels, LookPixels}, PixelFormat::Alpha);
    looks.Wrap = TextureWrap::Clamp;
    looks.Filter = TextureFilter::Mipmapped;
    // The centre falls between pixels 63 and 64, at 63.5, so the disc is symmetrical. The radius
    // of 61.5 leaves the cell's outermost pixels transparent, and clamping at the texture's edge
    // then repeats nothing visible.
    constexpr float middle = (LookPixels - 1) / 2.0f;
    constexpr float radius = middle - 2;
    for (int y = 0; y < LookPixels; ++y) {
        for (int x = 0; x < LookPixels; ++x) {
            // How far the pixel lies inside the rim: 61.5 at the centre, 0 on the rim, negative
            // outside. The soft look fades over that whole depth, the hard one within a single
            // pixel, where a depth of 0.5 gives half the opacity.
            const float depth = radius - Distance(ToVector2({x, y}), {middle, middle});
            looks.SetPixel(x, y, Color::White.WithAlpha(SmoothStep(0, 1, depth / radius)));
            looks.SetPixel(x + 2 * LookPixels, y, Color::White.WithAlpha(Clamp01(depth)));
        }
    }
    return looks;
}

Rect UvRectOf(ParticleLook look) {
    // A rectangle without size gives all four corners the same point, the opaque middle of the
    // hard disc: 0.625 is its cell's start at 0.5 plus half a cell of 0.25. The quad is thus
    // filled evenly.
    if (look == ParticleLook::Square) return {0.625f, 0.5f, 0, 0};
    return {look == ParticleLook::Hard ? 0.5f : 0, 0, 0.25f, 1};
}

/// What all particle renderers share.
struct ParticleDrawing : System {
    Texture Looks = PaintLooks();
    std::vector<DrawVertex> Vertices;
    std::vector<DrawVertex> TrailVertices;
    std::vector<MeshInstance> Instances;
};

// Particles simulated in world space already hold world positions, so for them the matrix changes
// nothing.
Matrix4 SimulationToWorld(const ParticleSystem& system) {
    return system.SimulationSpace == Space::Self ? system.GetTransform().LocalToWorld() : Matrix4();
}

/// Two directions across a camera's view.
struct ViewAxes {
    Vector3 Right;
    Vector3 Up;

    /// The same plane, with `Right` along a unit vector in these axes.
    ViewAxes Turned(Vector2 to) const { return {Right * to.x + Up * to.y, Up * to.x - Right * to.y}; }
    Vector2 Project(Vector3 v) const { return {Dot(v, Right), Dot(v, Up)}; }
};

// The corners go round the quad from the lower left by way of the upper left, and the texture's
// corners must keep the same order.
void AddQuad(std::vector<DrawVertex>& vertices, Vector3 center, ViewAxes axes, Vector2 size, Color color, Rect uv) {
    const Vector3 right = axes.Right * (size.x / 2);
    const Vector3 up = axes.Up * (size.y / 2);
    vertices.push_back({center - right - up, color, uv.Min()});
    vertices.push_back({center - right + up, color, {uv.x, uv.Max().y}});
    vertices.push_back({center + right + up, color, uv.Max()});
    vertices.push_back({center + right - up, color, {uv.Max().x, uv.y}});
}

}  // namespace

ENGINE_DESCRIBE(ParticleRenderer, Look, Texture, Additive, Stretch, Mesh, Proportions, TrailTime, TrailWidth,
                TrailMaterial)

Bounds ParticleRenderer::WorldBounds() const {
    const ParticleSystem* system = SystemWithParticles();
    if (!system) return {GetTransform().Position(), {}};

    const Bounds shape = Mesh ? Mesh->Bounds() : Bounds{{}, {1, 1, 0}};
    // The distance from the particle to the farthest corner of its shape at size 1. As a length it
    // holds for any rotation, and the centre counts because a mesh need not be centred on its
    // origin.
    const float reachPerSize = Scale(Abs(shape.Center) + shape.Extents(), Proportions).Length();
    // At least one particle is certain here, so these infinite starting values never reach the
    // result.
    Vector3 min = Vector3::One * Infinity;
    Vector3 max = -min;
    for (const Particle& particle : system->Particles()) {
        const float reach = std::abs(system->CurrentSize(particle)) * reachPerSize;
        // A stretched billboard is centred on its particle and reaches half its streak each way,
        // while a trail lies wholly behind. At 10 units per second, a `Stretch` of 0.2 needs 1
        // unit and a `TrailTime` of 0.5 needs 5, so 5 is added.
        const Vector3 extents = Vector3::One * reach + Abs(particle.Velocity * std::max(Stretch / 2, TrailTime));
        min = Min(min, particle.Position - extents);
        max = Max(max, particle.Position + extents);
    }
    return Bounds::FromCorners(min, max).Transformed(SimulationToWorld(*system));
}

void ParticleRenderer::Draw(DrawList& list) {
    const ParticleSystem* system = SystemWithParticles();
    if (!system) return;
    if (Mesh) {
        DrawMeshes(*system, list);
    } else {
        DrawBillboards(*system, list);
        if (TrailTime > 0) DrawTrails(*system, list);
    }
}

BuiltInMaterial ParticleRenderer::DefaultMaterial() const {
    if (Mesh) return BuiltInMaterial::Standard;
    return Additive ? BuiltInMaterial::ParticleAdditive : BuiltInMaterial::ParticleAlpha;
}

const ParticleSystem* ParticleRenderer::SystemWithParticles() const {
    // Looked up until a system is found and then kept, which is why the field is mutable.
    if (!_system) _system = GetComponent<ParticleSystem>();
    return _system && _system->ParticleCount() > 0 ? _system.Get() : nullptr;
}

void ParticleRenderer::DrawMeshes(const ParticleSystem& system, DrawList& list) const {
    const Matrix4 toWorld = SimulationToWorld(system);
    std::vector<MeshInstance>& instances = GetSystem<ParticleDrawing>().Instances;
    instances.clear();
    for (const Particle& particle : system.Particles()) {
        // The particle's own size, turn and place apply first, and the emitter's matrix after
        // them.
        const Matrix4 pose = Matrix4::FromPose(particle.Position, Quaternion::Euler(particle.Rotation),
                                               Proportions * system.CurrentSize(particle));
        instances.push_back({toWorld * pose, system.CurrentColor(particle) * Tint});
    }
    for (int slot = 0; slot < Mesh->SubMeshCount(); ++slot) {
        list.Add({Mesh.Get(), slot, MaterialAt(slot).Get(), Texture.Get()}, instances);
    }
}

void ParticleRenderer::DrawBillboards(const ParticleSystem& system, DrawList& list) const {
    auto& shared = GetSystem<ParticleDrawing>();
    const Material& material = *SharedMaterial();
    const bool isTextured = Texture || material.MainTexture();
    const Rect uv = isTextured ? Rect{0, 0, 1, 1} : UvRectOf(Look);
    const Transform& eye = list.Viewer().GetTransform();
    const ViewAxes view{eye.Right(), eye.Up()};
    const Matrix4 toWorld = SimulationToWorld(system);
    // A billboard faces the camera, so an uneven scale of the emitter has no axes to act on, and
    // its scale along x stands for all. In world space the factor is 1, as `MakeParticle` has put
    // the scale into the size.
    const Vector2 proportions = Proportions.XY() * toWorld.TransformVector(Vector3::Right).Length();

    shared.Vertices.clear();
    for (const Particle& particle : system.Particles()) {
        // Only the part of the flight that the camera sees across its view lengthens the quad. At
        // 10 units per second across the view, a `Stretch` of 0.2 makes a particle of size 1 a
        // quad of 3 by 1.
        const Vector2 streak = view.Project(toWorld.TransformVector(particle.Velocity * Stretch));
        const float length = streak.Length();
        const float roll = particle.Rotation.z * DegreesToRadians;
        // Without a visible streak the particle's own roll turns the quad; a roll of 0 leaves it
        // along the view's axes. The test also keeps the division away from zero.
        const Vector2 along = length >= MinimumLength ? streak / length : Vector2{std::cos(roll), std::sin(roll)};
        AddQuad(shared.Vertices, toWorld.TransformPoint(particle.Position), view.Turned(along),
                proportions * system.CurrentSize(particle) + Vector2{length, 0}, system.CurrentColor(particle) * Tint,
                uv);
    }

    TriangleDraw draw;
    draw.Vertices = shared.Vertices;
    draw.Material = &material;
    draw.Texture = isTextured ? Texture.Get() : &shared.Looks;
    list.Add(draw);
}

void ParticleRenderer::DrawTrails(const ParticleSystem& system, DrawList& list) const {
    auto& shared = GetSystem<ParticleDrawing>();
    // Without a trail material, the built-in one that suits `Additive` serves, whatever material
    // the billboards have.
    const Material& material = TrailMaterial ? *TrailMaterial : *Material::BuiltIn(DefaultMaterial());
    const bool isTextured = static_cast<bool>(material.MainTexture());
    const Transform& eye = list.Viewer().GetTransform();
    const ViewAxes view{eye.Right(), eye.Up()};
    const Matrix4 toWorld = SimulationToWorld(system);
    const float widthPerSize = TrailWidth * Proportions.y * toWorld.TransformVector(Vector3::Up).Length();

    shared.TrailVertices.clear();
    for (const Particle& particle : system.Particles()) {
        const Vector3 behind = toWorld.TransformVector(particle.Velocity * TrailTime);
        const Vector2 streak = view.Project(behind);
        const float length = streak.Length();
        // A particle that rests or flies straight along the view shows no trail, and has no
        // direction to turn a quad by.
        if (length < MinimumLength) continue;
        // From the particle back along the way that it came.
        const Vector3 middle = toWorld.TransformPoint(particle.Position) - behind / 2;
        AddQuad(shared.TrailVertices, middle, view.Turned(streak / length),
                {length, widthPerSize * system.CurrentSize(particle)}, system.CurrentColor(particle) * Tint,
                isTextured ? Rect{0, 0, 1, 1} : UvRectOf(ParticleLook::Soft));
    }

    // Every particle may have been passed over above.
    if (shared.TrailVertices.empty()) return;
    TriangleDraw draw;
    draw.Vertices = shared.TrailVertices;
    draw.Material = &material;
    draw.Texture = isTextured ? nullptr : &shared.Looks;
    list.Add(draw);
}

}  // namespace engine
