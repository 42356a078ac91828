#include "engine/particles/particle_renderer.h"

#include "engine/render/camera.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;

/// Keeps what a renderer hands over.
struct RecordedDraws : DrawList {
    Ref<Camera> Eye;
    std::vector<DrawVertex> Vertices;
    std::vector<MeshInstance> Instances;

    const Camera& Viewer() const override { return *Eye; }
    void Add(const MeshDraw&, std::span<const MeshInstance> all) override { Instances.assign(all.begin(), all.end()); }
    void Add(const TriangleDraw& draw) override { Vertices.assign(draw.Vertices.begin(), draw.Vertices.end()); }
};

using ParticleDraws = SceneTest;

TEST_F(ParticleDraws, LocalParticlesFollowTheirObjectFaceTheCameraAndStayWithinTheBounds) {
    RecordedDraws draws;
    draws.Eye = Add<Camera>();
    draws.Eye->GetTransform().SetEuler({90, 0, 0});
    const auto system = Add<ParticleSystem>(R"("SimulationSpace": "Self")");
    const auto renderer = system->GetComponent<ParticleRenderer>();
    system->Emit({.Position = Vector3::Up, .Velocity = Vector3::Right, .StartColor = Color::Red});
    system->GetTransform().SetPosition({10, 0, 0});
    system->GetTransform().SetLocalScale({2, 2, 2});

    renderer->Stretch = 2;
    renderer->Draw(draws);
    ASSERT_EQ(draws.Vertices.size(), 4u);
    EXPECT_THAT(draws.Vertices[0].Position, IsNear({7, 2, -1}));
    EXPECT_THAT(draws.Vertices[2].Position, IsNear({13, 2, 1}));
    for (const DrawVertex& corner : draws.Vertices) EXPECT_TRUE(renderer->WorldBounds().Contains(corner.Position));

    renderer->Mesh = Get<Mesh>("@common/meshes/box");
    renderer->Draw(draws);
    ASSERT_EQ(draws.Instances.size(), 1u);
    EXPECT_THAT(draws.Instances[0].LocalToWorld.TransformPoint({0.5f, 0, 0}), IsNear({11, 2, 0}));
    EXPECT_EQ(draws.Instances[0].Tint, Color::Red);
}

}  // namespace
}  // namespace test
