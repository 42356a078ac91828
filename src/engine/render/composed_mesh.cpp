/*
 * Bakes a tree of parts into one mesh. For each part BuildPiece makes the geometry once, and
 * AppendPart then stamps it for every repeat and mirror image; a group recurses through
 * AppendParts into a mesh of its own. Bad data throws a DataError that collects the Parts[i] steps
 * on its way out.
 */
#include "engine/render/composed_mesh.h"

namespace engine {
namespace {

constexpr double MostVertices = 2'000'000;
constexpr int MostSubMeshes = 16;

// Declared ahead because BuildPiece and AppendParts call each other for groups.
void AppendParts(Mesh& whole, const std::vector<MeshPart>& parts);

/// The part once, in its size, at the origin.
Mesh BuildPiece(const MeshPart& part) {
    Mesh piece;
    const Matrix4 stretch = Matrix4::FromPose({}, {}, part.Scale);
    // A mesh takes precedence over a group, and a group over the shape.
    if (part.Mesh) {
        // A composed mesh receives its vertices only at the end of Build, so one that contains
        // itself is still empty here on its first build.
        if (part.Mesh->VertexCount() == 0)
            throw DataError(Shown(part.Mesh->Path(), LongestPath) + " is empty, or is a part of itself");
        piece.Append(*part.Mesh, stretch);
    } else if (!part.Parts.empty()) {
        Mesh group;
        AppendParts(group, part.Parts);
        piece.Append(group, stretch);
    } else {
        ShapeMesh shape;
        shape.Shape = part.Shape;
        shape.Segments = part.Segments;
        shape.Flat = part.Flat;
        shape.Radius = part.Radius;
        shape.Taper = part.Taper;
        // The shape is built at its final size, so no stretch is applied when it is appended.
        shape.Size = part.Scale;
        shape.Build();
        piece.Append(shape);
    }
    return piece;
}

/// The scales that give the part itself and each of its mirror images.
std::vector<Vector3> FlipsOf(Mirror mirror) {
    std::vector<Vector3> flips;
    for (int axes = 0; axes <= static_cast<int>(Mirror::XYZ); ++axes) {
        // Keeps the subsets of the mirror's bits: XZ is 5, so 0, 1, 4 and 5 pass and give four
        // scales, while None gives only the unflipped one.
        if ((axes & static_cast<int>(mirror)) != axes) continue;
        flips.push_back({axes & 1 ? -1.f : 1.f, axes & 2 ? -1.f : 1.f, axes & 4 ? -1.f : 1.f});
    }
    return flips;
}

void AppendPart(Mesh& whole, const MeshPart& part) {
    const auto [columns, rows, layers] = part.Repeat;
    if (std::min({columns, rows, layers}) < 1) throw DataError("Repeat must be at least 1 on each axis");
    if (part.SubMesh < 0 || part.SubMesh >= MostSubMeshes) throw DataError("SubMesh is out of range");
    const Mesh piece = BuildPiece(part);
    const std::vector<Vector3> flips = FlipsOf(part.Mirror);
    // The 1.0 moves the product to double before Repeat can overflow an int. Counting an empty
    // piece as one vertex also bounds the number of copies, so the int loop below stays in range.
    // A 24-vertex piece repeated 10 x 10 x 1 with XZ adds 9600.
    const double addedVertices = std::max(piece.VertexCount(), 1) * 1.0 * columns * rows * layers * flips.size();
    if (whole.VertexCount() + addedVertices > MostVertices) throw DataError("the mesh would have too many vertices");

    for (const Vector3 flip : flips) {
        for (int i = 0; i < columns * rows * layers; ++i) {
            // Counts columns first, then rows, then layers: with Repeat (3, 2, 2), i = 7 is cell
            // (1, 0, 1).
            const Vector3 cell = ToVector3(ToVector2({i % columns, i / columns % rows}), i / (columns * rows));
            const Matrix4 pose = Matrix4::FromPose(part.Position + Scale(cell, part.Step), part.Rotation);
            // The flip comes after the pose, so it mirrors across the origin of the enclosing mesh
            // or group: a part at x = 2 reappears at x = -2.
            whole.Append(piece, Matrix4::FromPose({}, {}, flip) * pose, part.Color, part.SubMesh);
        }
    }
}

void AppendParts(Mesh& whole, const std::vector<MeshPart>& parts) {
    for (size_t i = 0; i < parts.size(); ++i) {
        ReadWithin(Format("Parts[{0}]", i), [&] { AppendPart(whole, parts[i]); });
    }
}

}  // namespace

ENGINE_DESCRIBE(MeshPart, Shape, Segments, Flat, Radius, Taper, Mesh, Parts, Position, Rotation, Scale, Color, Repeat,
                Step, Mirror, SubMesh)
ENGINE_DESCRIBE(ComposedMesh, Parts)

void ComposedMesh::Build() {
    // Baked aside, so a part that throws leaves this mesh as it was.
    Mesh baked;
    AppendParts(baked, Parts);
    Clear();
    SetVertices(baked.Vertices());
    SetNormals(baked.Normals());
    SetUvs(baked.Uvs());
    SetColors(baked.Colors());
    SetSubMeshCount(baked.SubMeshCount());
    for (int i = 0; i < baked.SubMeshCount(); ++i) SetSubMesh(i, baked.SubMesh(i));
    for (const BlendShape& shape : baked.BlendShapes()) AddBlendShape(shape);
}

}  // namespace engine
