#pragma once

#include "engine/render/mesh.h"

namespace engine {

/// Each is centred, upright and 1 across. A capsule and a cylinder are 2 high; a quad faces -Z.
enum class Shape { Box, Sphere, Capsule, Cylinder, Cone, Quad, RoundedBox };
ENGINE_ENUM(Shape, Box, Sphere, Capsule, Cylinder, Cone, Quad, RoundedBox)

/// The shared mesh of a shape, which content knows as "@common/meshes/box", "@common/meshes/rounded_box" and so on.
Ref<Mesh> BuiltInMesh(Shape shape);

/// A simple shape, in the fineness that data asks for.
class ShapeMesh : public Mesh {
public:
    engine::Shape Shape = engine::Shape::Box;
    /// How many sides make a full circle.
    int Segments = 16;
    /// Whether each face has a normal of its own.
    bool Flat = false;
    /// Multiplies the shape's size. The corners of a rounded box and the ends of a capsule stay round.
    Vector3 Size = Vector3::One;
    /// Of a rounded box's edges.
    float Radius = 0.1f;
    /// The width of a cylinder's top, as a share of its bottom's.
    float Taper = 1;

    /// Makes the mesh from the fields. Loading does it by itself.
    void Build();

private:
    void AfterLoad() override { Build(); }

    ENGINE_CLASS(ShapeMesh, Mesh)
};

}  // namespace engine
