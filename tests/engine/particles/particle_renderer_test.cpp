/*
 * Checks the geometry particle renderers hand to a draw list, and the picture that several of them
 * make together. The first two tests emit a particle at a known place, call Draw on a
 * RecordedDraws and compare corners or instances with worked positions. The last goes through the
 * real drawing and reads pixels and the draw call count.
 */
#include "engine/particles/particle_renderer.h"

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/render_settings.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;

/// Keeps what a renderer hands over.
struct RecordedDraws : DrawList {
    // Must be set before Draw, since Viewer dereferences it.
    Ref<Camera> Eye;
    std::vector<DrawVertex> Vertices;
    std::vector<MeshInstance> Instances;

    const Camera& Viewer() const override { return *Eye; }
    void Add(const MeshDraw&, std::span<const MeshInstance> all) override { Instances.assign(all.begin(), all.end()); }
    // Each call replaces the vertices of the one before, so a test sees only the last triangle
    // draw.
    void Add(const TriangleDraw& draw) override { Vertices.assign(draw.Vertices.begin(), draw.Vertices.end()); }
};

using ParticleDraws = SceneTest;

TEST_F(ParticleDraws, ATrailRunsBackAlongTheWayAParticleCameInItsOwnMaterial) {
    RecordedDraws draws;
    draws.Eye = Add<Camera>();
    const auto system = Add<ParticleSystem>(R"("StartSize": 1)");
    const auto renderer = system->GetComponent<ParticleRenderer>();
    renderer->TrailTime = 0.5f;
    renderer->TrailMaterial = Material::BuiltIn(BuiltInMaterial::ParticleAdditive);
    system->Emit({.Position = Vector3{4, 0, 5}, .Velocity = Vector3{2, 0, 0}});
    renderer->Draw(draws);
    ASSERT_EQ(draws.Vertices.size(), 4u);
    float least = Infinity;
    float most = -Infinity;
    for (const DrawVertex& corner : draws.Vertices) {
        least = std::min(least, corner.Position.x);
        most = std::max(most, corner.Position.x);
        EXPECT_NEAR(std::abs(corner.Position.y), 0.25f, 1e-4f);
    }
    // The trail reaches back velocity times TrailTime, 2 * 0.5 = 1, from the particle at x = 4.
    EXPECT_NEAR(least, 3, 1e-4f);
    EXPECT_NEAR(most, 4, 1e-4f);
    EXPECT_LE(renderer->WorldBounds().Min().x, 3);

    // A particle at rest leaves none: the last draw is its billboard.
    system->Particles()[0].Velocity = Vector3::Zero;
    renderer->Draw(draws);
    ASSERT_EQ(draws.Vertices.size(), 4u);
    // Corners 0 and 2 lie opposite each other, so their x values add up to twice the centre, 4.
    EXPECT_NEAR(draws.Vertices[0].Position.x + draws.Vertices[2].Position.x, 8, 1e-4f);
}

TEST_F(ParticleDraws, LocalParticlesFollowTheirObjectFaceTheCameraAndStayWithinTheBounds) {
    RecordedDraws draws;
    draws.Eye = Add<Camera>();
    // Looking straight down, so a quad that faces the camera lies flat and its corners share one
    // height.
    draws.Eye->GetTransform().SetEuler({90, 0, 0});
    const auto system = Add<ParticleSystem>(R"("SimulationSpace": "Self")");
    const auto renderer = system->GetComponent<ParticleRenderer>();
    system->Emit({.Position = Vector3::Up, .Velocity = Vector3::Right, .StartColor = Color::Red});
    // Moved and scaled after the emission: the particle at local (0, 1, 0) must now show at (10,
    // 2, 0).
    system->GetTransform().SetPosition({10, 0, 0});
    system->GetTransform().SetLocalScale({2, 2, 2});

    renderer->Stretch = 2;
    renderer->Draw(draws);
    ASSERT_EQ(draws.Vertices.size(), 4u);
    // The quad is 2 wide across z, but Stretch makes it 6 long along the velocity, from x = 7 to
    // 13.
    EXPECT_THAT(draws.Vertices[0].Position, IsNear({7, 2, -1}));
    EXPECT_THAT(draws.Vertices[2].Position, IsNear({13, 2, 1}));
    for (const DrawVertex& corner : draws.Vertices) EXPECT_TRUE(renderer->WorldBounds().Contains(corner.Position));

    renderer->Mesh = Get<Mesh>("@common/meshes/box");
    renderer->Draw(draws);
    ASSERT_EQ(draws.Instances.size(), 1u);
    // With a mesh set, the particle becomes an instance: 0.5 * 2 + 10 = 11. Stretch is still 2 but
    // does not lengthen it.
    EXPECT_THAT(draws.Instances[0].LocalToWorld.TransformPoint({0.5f, 0, 0}), IsNear({11, 2, 0}));
    EXPECT_EQ(draws.Instances[0].Tint, Color::Red);
}

TEST_F(ParticleDraws, SystemsOfEveryLookShowInOneDrawCall) {
    Screen::Resize({100, 100});
    RenderSettings::Current()->AntiAliasing = AntiAliasing::Multisample;  // No smoothing pass to count.
    Add<Camera>(R"("Orthographic": true, "Clear": "Color", "BackgroundColor": "#000000")");
    for (const auto& [look, x] :
         {std::pair{ParticleLook::Soft, -3.f}, {ParticleLook::Hard, 0}, {ParticleLook::Square, 3}}) {
        const auto system = Add<ParticleSystem>(R"("StartSize": 2)");
        system->GetComponent<ParticleRenderer>()->Look = look;
        system->Emit({.Position = Vector3{x, 0, 5}});
    }
    // Capture has to come first, as the statistics read next are those of the frame it draws.
    const auto picture = Drawing::Capture();
    EXPECT_EQ(Drawing::Statistics().DrawCalls, 1);
    EXPECT_NEAR(picture->Pixel(24, 50).r, 0.5f, 0.15f);
    EXPECT_EQ(picture->Pixel(54, 50), Color::White);
    // Columns 58 and 88 sample the same spot on two neighbours, 3 units or 30 pixels apart. That
    // spot is near a corner, which the round Hard look leaves black and Square fills.
    EXPECT_EQ(picture->Pixel(58, 58), Color::Black);
    EXPECT_EQ(picture->Pixel(88, 58), Color::White);
}

}  // namespace
}  // namespace test
