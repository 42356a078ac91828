/*
 * Builds the shapes and tracks that the geometry tests share, and judges meshes by their
 * triangles. The builders load a generator as JSON text or place transforms at given positions.
 * The mesh checks rest on the cross products from FaceNormals, which Volume sums up and
 * ExpectSound compares with the stored normals.
 */
#include "geometry_test.h"

namespace test {

ENGINE_DESCRIBE(PathRider)

Ref<engine::SceneObject> GeometryTest::AddGenerator(std::string_view className, std::string_view fields) {
    // Doubled braces come out as single ones. The comma is passed separately and left out when
    // there are no fields, since the JSON would otherwise end in a stray one.
    return Load(engine::Format(R"({{"name": "Shape", "components": [{{"class": "MeshFilter"}},
                                   {{"class": "MeshRenderer"}}, {{"class": "{0}" {1} {2}}}]}})",
                               className, fields.empty() ? "" : ",", fields));
}

std::vector<Ref<engine::Transform>> GeometryTest::Points(const std::vector<Vector3>& positions) {
    std::vector<Ref<engine::Transform>> points;
    for (const Vector3 position : positions) {
        // emplace_back returns the new entry, which is then moved into place.
        points.emplace_back(engine::SceneObject::Create("Point")->GetTransform())->SetPosition(position);
    }
    return points;
}

Ref<BezierSegment3DMeshGenerator> GeometryTest::AddTrack(std::initializer_list<float> lengths) {
    const auto track = AddGenerator<BezierSegment3DMeshGenerator>(R"("Material": {})");
    Vector3 start;
    for (const float length : lengths) {
        // Handles at each third make t run evenly along the straight segment: a length of 30 gives
        // points at 0, 10, 20 and 30.
        const Vector3 third = Vector3::Forward * (length / 3);
        const auto segment = track->BezierSegmentList.emplace_back(track->AddComponent<BezierSegment>());
        segment->SegmentPoints = Points({start, start + third, start + third * 2, start + third * 3});
        // The next segment begins where this one ends, so the track has no gap.
        start += third * 3;
    }
    return track;
}

engine::Mesh& GeometryTest::MeshOf(Ref<engine::SceneMember> holder) {
    // The holder must have a MeshFilter with a mesh, as both are used without a check.
    return *holder->GetComponent<engine::MeshFilter>()->SharedMesh();
}

std::vector<Vector3> FaceNormals(const engine::Mesh& mesh) {
    const std::vector<int> indices = mesh.Triangles();
    const auto corner = [&](size_t place) { return mesh.Vertices().at(indices.at(place)); };
    std::vector<Vector3> normals;
    for (size_t i = 0; i < indices.size(); i += 3) {
        // Not normalized: the length is twice the triangle's area, which Volume relies on, and the
        // direction follows the order of the corners.
        normals.push_back(Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i)));
    }
    return normals;
}

float Volume(const engine::Mesh& mesh) {
    // From a point that is in the plane of no face, so that each of them counts.
    constexpr Vector3 Apex{1.3f, -0.7f, 2.1f};
    const std::vector<int> indices = mesh.Triangles();
    const std::vector<Vector3> faces = FaceNormals(mesh);
    float volume = 0;
    // Adds the signed volume of the tetrahedron between the apex and each face. The sum is the
    // enclosed volume only for a closed mesh, and its sign tells which way the faces are wound.
    for (size_t i = 0; i < faces.size(); ++i) volume += Dot(mesh.Vertices()[indices[3 * i]] - Apex, faces[i]) / 6;
    return volume;
}

void ExpectSound(const engine::Mesh& mesh) {
    // Comes first because the code below uses the indices unchecked. A failed assertion leaves
    // this function only, and the calling test goes on.
    ASSERT_NO_THROW(mesh.Validate());
    EXPECT_TRUE(std::ranges::all_of(mesh.Vertices(), &Vector3::IsFinite));
    EXPECT_TRUE(std::ranges::all_of(mesh.Normals(), &Vector3::IsFinite));
    for (const Vector2 uv : mesh.Uvs()) ASSERT_TRUE(ToVector3(uv).IsFinite());
    const std::vector<int> indices = mesh.Triangles();
    const std::vector<Vector3> faces = FaceNormals(mesh);
    for (size_t i = 0; i < indices.size(); ++i) {
        // No corner's normal may point against its triangle. The small tolerance absorbs rounding,
        // and a triangle without area passes with a product of zero.
        ASSERT_GE(Dot(mesh.Normals()[indices[i]], faces[i / 3]), -1e-6f) << "triangle " << i / 3;
    }
}

}  // namespace test
