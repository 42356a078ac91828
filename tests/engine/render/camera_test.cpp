/*
 * Checks the camera's conversions between world and screen, the messages about coming into view,
 * the ownership of copied materials and meshes, and the bounds of a trail. Most tests load a box
 * or a camera, step the scene and compare the outcome, and none of them captures a picture.
 */
#include "engine/render/camera.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/ribbon_renderer.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using CameraTest = SceneTest;
using RendererTest = SceneTest;

/// Notes each time its object comes into view or leaves it.
class VisibilityWitness : public Component {
public:
    // Gathers the messages in order, so a repeated or missing one changes the text.
    std::string Story;

private:
    void WhenBecameVisible() override { Story += "in "; }
    void WhenBecameInvisible() override { Story += "out "; }

    ENGINE_CLASS(VisibilityWitness, Component)
};

ENGINE_DESCRIBE(VisibilityWitness)

constexpr std::string_view Box = R"({"name": "Box", "position": [0, 0, 5], "components": [
    {"class": "MeshFilter", "Mesh": "@common/meshes/box"}, {"class": "MeshRenderer"}]})";

TEST_F(CameraTest, ConversionsAgreeInBothProjections) {
    // This camera comes first but lacks the tag, so Main has to choose by tag and not by order.
    Add<Camera>();
    Load(R"({"name": "Eye", "tag": "MainCamera", "position": [1, 5, -8], "rotation": [25, 10, 0], "scale": [2, 2, 2],
             "components": [{"class": "Camera"}]})");
    const Ref<Camera> camera = Camera::Main();
    ASSERT_EQ(camera, Get<Camera>("/Eye"));
    const Vector3 point{3, 1, 2};
    for (const bool isOrthographic : {false, true}) {
        camera->Orthographic = isOrthographic;
        const Vector3 screen = camera->WorldToScreenPoint(point);
        EXPECT_THAT(camera->ScreenToWorldPoint(screen), IsNear(point));
        const Ray ray = camera->ScreenPointToRay(screen.XY());
        EXPECT_THAT(ray.PointAt(Distance(ray.Origin, point)), IsNear(point));
        const Vector4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * Vector4{3, 1, 2, 1};
        // Clip coordinates run from -1 to 1. Adding 1 and multiplying by 270 and 480 maps them to
        // a screen of 540 by 960, with 0 at its middle.
        EXPECT_THAT(screen.XY(), IsNear2({(clip.x / clip.w + 1) * 270, (clip.y / clip.w + 1) * 480}, 0.01f));
    }
}

TEST_F(CameraTest, ObjectsHearOfEnteringAndLeavingTheViewWithoutAPicture) {
    Add<Camera>();
    const Ref<SceneObject> box = Load(Box);
    const auto witness = box->AddComponent<VisibilityWitness>();
    Step(2);
    // Now the box is behind the camera, which looks along positive z.
    box->GetTransform().SetPosition({0, 0, -5});
    Step(2);
    EXPECT_EQ(witness->Story, "in out ");
    box->GetTransform().SetPosition({2, 0, 5});
    Step();
    // Switching the renderer off counts as leaving the view, though the box itself has not moved.
    box->GetComponent<Renderer>()->SetEnabled(false);
    Step();
    EXPECT_EQ(witness->Story, "in out in out ");
}

TEST_F(RendererTest, OwnCopiesAreMadeOnceAndGoWithTheirObject) {
    const Ref<SceneObject> box = Load(Box);
    const Ref<Material> material = box->GetComponent<Renderer>()->OwnMaterial();
    const Ref<Mesh> mesh = box->GetComponent<MeshFilter>()->OwnMesh();
    material->SetColor(Color::Red);
    EXPECT_EQ(box->GetComponent<Renderer>()->OwnMaterial(), material);
    EXPECT_EQ(box->GetComponent<MeshFilter>()->OwnMesh(), mesh);
    // The colour went to the object's own copy, so the shared built-in material must still be
    // white.
    EXPECT_THAT(Material::BuiltIn(BuiltInMaterial::Standard)->Color(), IsColor(Color::White));
    // The twin is made before the box goes. It must keep a red material and a mesh even after the
    // box's own copies are destroyed.
    const Ref<SceneObject> twin = Instantiate(box);
    Destroy(box);
    Step(2);
    // The references are still held here, yet they turn false once the assets behind them are
    // destroyed.
    EXPECT_FALSE(material || mesh);
    EXPECT_THAT(twin->GetComponent<Renderer>()->SharedMaterial()->Color(), IsColor(Color::Red));
    EXPECT_TRUE(twin->GetComponent<MeshFilter>()->SharedMesh());
}

TEST_F(RendererTest, ATrailFollowsItsObjectAndRunsOut) {
    // With no width, the bounds measure only the path: five moves of 1 give a size of 5 in x.
    const auto trail = Add<TrailRenderer>(R"("Time": 0.5, "WidthMultiplier": 0)");
    for (int i = 0; i < 5; ++i) {
        Step();
        trail->GetTransform().Translate(Vector3::Right);
    }
    EXPECT_THAT(trail->WorldBounds().Size, IsNear({5, 0, 0}));
    // 0.6 seconds is longer than the trail's time of 0.5, so every point has run out.
    StepSeconds(0.6f);
    EXPECT_THAT(trail->WorldBounds().Size, IsNear({}));
}

}  // namespace
}  // namespace test
