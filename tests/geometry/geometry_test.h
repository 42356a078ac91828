#pragma once

#include "engine/render/mesh_renderer.h"
#include "geometry/curves/abstract_movement_controllable.h"
#include "geometry/curves/bezier_segment_3d_mesh_generator.h"
#include "support/scene_test.h"

namespace test {

using namespace vantric;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

/// Puts its transform where a path tells it to.
class PathRider : public AbstractMovementControllable {
    void SetPosition(Vector3 position) override { GetTransform().SetPosition(position); }
    void SetRotation(engine::Quaternion rotation) override { GetTransform().SetRotation(rotation); }

    ENGINE_CLASS(PathRider, AbstractMovementControllable)
};

/// Small scenes of points, tracks and generators.
class GeometryTest : public SceneTest {
public:
    /// An object with a filter, a renderer and a `T`.
    template <class T>
    Ref<T> AddGenerator(std::string_view fields = {}) {
        return AddGenerator(T::StaticClass().Name(), fields)->template GetComponent<T>();
    }
    Ref<engine::SceneObject> AddGenerator(std::string_view className, std::string_view fields);

    static std::vector<Ref<engine::Transform>> Points(const std::vector<Vector3>& positions);
    /// Straight and level along z, in segments of these lengths. It is not generated yet.
    Ref<BezierSegment3DMeshGenerator> AddTrack(std::initializer_list<float> lengths);

    static engine::Mesh& MeshOf(Ref<engine::SceneMember> holder);
};

/// Not normalised: twice the triangle's area long.
std::vector<Vector3> FaceNormals(const engine::Mesh& mesh);
/// Of a closed mesh; negative when its faces point inwards.
float Volume(const engine::Mesh& mesh);
/// Indices in range, whole channels, finite numbers, and no normal against its triangle's winding.
void ExpectSound(const engine::Mesh& mesh);

}  // namespace test
