#pragma once

#include "engine/render/shape_mesh.h"

namespace engine {

/// The axes across which a part is shown once more.
enum class Mirror { None = 0, X = 1, Y = 2, XY = 3, Z = 4, XZ = 5, YZ = 6, XYZ = 7 };
ENGINE_ENUM(Mirror, None, X, Y, XY, Z, XZ, YZ, XYZ)

/// One coloured piece of a composed mesh: a shape, another mesh, or a group of parts.
struct MeshPart {
    // As a `ShapeMesh` has them. Its size is `Scale`.
    engine::Shape Shape = engine::Shape::Box;
    int Segments = 12;
    bool Flat = false;
    float Radius = 0.1f;
    float Taper = 1;

    // Either stands in for the shape.
    Ref<engine::Mesh> Mesh;
    std::vector<MeshPart> Parts;

    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale = Vector3::One;
    /// Multiplies the colours that a mesh or a group has.
    engine::Color Color = engine::Color::White;

    /// How many there are along each axis, `Step` apart, beginning at `Position`.
    Vector3Int Repeat{1, 1, 1};
    Vector3 Step;
    engine::Mirror Mirror = engine::Mirror::None;
    /// The material slot of one of the mesh's own parts, with all that is in it.
    int SubMesh = 0;

    ENGINE_STRUCT(MeshPart)
};

/// A model put together in data from coloured parts, and baked into one mesh with vertex colours.
class ComposedMesh : public Mesh {
public:
    std::vector<MeshPart> Parts;

    /// Makes the mesh from the parts. Loading does it by itself.
    void Build();

private:
    void AfterLoad() override { Build(); }

    ENGINE_CLASS(ComposedMesh, Mesh)
};

}  // namespace engine
