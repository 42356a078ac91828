/*
 * Draws the batches of a finished `DrawQueue` with OpenGL. `BeginPicture` comes once per picture,
 * then `Draw` once per pass: it uploads the pass's uniforms, vertices, indices and instances
 * together, then for each batch picks a shader program, sets blending, depth, culling and
 * clipping, and issues one call. Meshes, textures and programs are cached across pictures.
 */
#include "engine/render/internal/batch_drawer.h"

namespace engine {
namespace {

// What the numbers in a material's "_SrcBlend", "_DstBlend", "_ZTest" and "_Cull" stand for.
constexpr std::array<GLenum, 11> BlendFactors{GL_ZERO,
                                              GL_ONE,
                                              GL_DST_COLOR,
                                              GL_SRC_COLOR,
                                              GL_ONE_MINUS_DST_COLOR,
                                              GL_SRC_ALPHA,
                                              GL_ONE_MINUS_SRC_COLOR,
                                              GL_DST_ALPHA,
                                              GL_ONE_MINUS_DST_ALPHA,
                                              GL_SRC_ALPHA_SATURATE,
                                              GL_ONE_MINUS_SRC_ALPHA};
constexpr std::array<GLenum, 3> DepthTests{GL_ALWAYS, GL_LEQUAL, GL_GREATER};
constexpr std::array<GLenum, 3> CulledFaces{GL_NONE, GL_FRONT, GL_BACK};

// The number is rounded and clamped into the table, so that it picks an entry even when out of
// range: a "_DstBlend" of 10 gives GL_ONE_MINUS_SRC_ALPHA, and a "_ZTest" of 7 is clamped to 2 and
// gives GL_GREATER. `usual` serves a material without the property.
template <class T, size_t count>
T Choose(const std::array<T, count>& choices, const Material& material, std::string_view property, T usual) {
    const std::optional<Vector4> number = material.FindVector(property);
    return number ? choices[ClampInt(RoundToInt(number->x), 0, count - 1)] : usual;
}

void ApplyState(const Batch& batch, Pass pass) {
    const Material& material = *batch.Material;
    const GLenum source = Choose<GLenum>(BlendFactors, material, "_SrcBlend", GL_ONE);
    const GLenum destination = Choose<GLenum>(BlendFactors, material, "_DstBlend", GL_ZERO);
    // Source times one plus destination times zero is the source itself, so blending can stay off.
    SetCapability(GL_BLEND, source != GL_ONE || destination != GL_ZERO);
    glBlendFunc(source, destination);

    // Without the depth test GL writes no depth either, whatever "_ZWrite" says.
    SetCapability(GL_DEPTH_TEST, pass != Pass::Screen);
    glDepthFunc(Choose<GLenum>(DepthTests, material, "_ZTest", GL_LEQUAL));
    glDepthMask(Choose(std::array{false, true}, material, "_ZWrite", true));

    const GLenum culled = pass == Pass::Screen ? GL_NONE : Choose<GLenum>(CulledFaces, material, "_Cull", GL_BACK);
    SetCapability(GL_CULL_FACE, culled != GL_NONE);
    if (culled != GL_NONE) glCullFace(culled);
    // A mirroring matrix turns clockwise triangles counterclockwise, so the front face flips with
    // it.
    glFrontFace(batch.IsMirrored ? GL_CCW : GL_CW);
}

void ApplyClip(const std::optional<Rect>& clip, Vector2 screen) {
    SetCapability(GL_SCISSOR_TEST, clip.has_value());
    if (!clip) return;
    const auto toPixel = [&](Vector2 point) {
        return Vector2Int{RoundToInt(Clamp(point.x, 0, screen.x)), RoundToInt(Clamp(point.y, 0, screen.y))};
    };
    // The corners are rounded, not the size, so that clips sharing an edge meet without a gap:
    // 10.4 to 20.6 becomes 10 to 21, which is 11 wide.
    const Vector2Int corner = toPixel(clip->Min());
    const Vector2Int size = toPixel(clip->Max()) - corner;
    glScissor(corner.x, corner.y, std::max(size.x, 0), std::max(size.y, 0));
}

/// What a shader gets for the channels that a mesh lacks, and for the instance that loose triangles lack.
void SetConstantAttributes() {
    const MeshInstance plain;
    glVertexAttrib3f(Attribute::Normal, 0, 1, 0);
    glVertexAttrib2f(Attribute::Uv, 0, 0);
    glVertexAttrib4f(Attribute::Color, 1, 1, 1, 1);
    glVertexAttrib4f(Attribute::Tangent, 1, 0, 0, 1);
    for (GLuint i = 0; i < 4; ++i) glVertexAttrib4fv(Attribute::Matrix + i, &plain.LocalToWorld.Columns[i].x);
    glVertexAttrib4fv(Attribute::Tint, &plain.Tint.r);
    glVertexAttrib4fv(Attribute::UvRect, &plain.UvRect.x);
}

}  // namespace

BatchDrawer::BatchDrawer() {
    glBindVertexArray(_looseLayout);
    glBindBuffer(GL_ARRAY_BUFFER, _looseVertices);
    FeedAttribute(Attribute::Position, 3, sizeof(DrawVertex), offsetof(DrawVertex, Position));
    FeedAttribute(Attribute::Color, 4, sizeof(DrawVertex), offsetof(DrawVertex, Color));
    FeedAttribute(Attribute::Uv, 2, sizeof(DrawVertex), offsetof(DrawVertex, Uv));
    // Takes effect only in the shadow pass, where `Draw` enables it. It pushes depths away from
    // the sun, so that lit faces do not shade themselves.
    glPolygonOffset(1.5f, 4);
}

void BatchDrawer::BeginPicture() {
    _meshes.DropDead();
    _textures.DropDead();
    _programs.DropDead();
    // Reset here and not in `Draw`, so that the passes of one picture add up.
    Statistics = {};
}

void BatchDrawer::Draw(const DrawQueue& queue, const FrameUniforms& uniforms) {
    Upload(GL_UNIFORM_BUFFER, _uniforms, std::span(&uniforms, 1), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _uniforms);
    // The index buffer binding belongs to the bound layout, so this must precede the index upload,
    // which would otherwise attach `_looseIndices` to whichever layout was bound last.
    glBindVertexArray(_looseLayout);
    Upload(GL_ARRAY_BUFFER, _looseVertices, queue.Vertices(), GL_STREAM_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, _looseIndices, queue.Indices(), GL_STREAM_DRAW);
    Upload(GL_ARRAY_BUFFER, _instances, queue.Instances(), GL_STREAM_DRAW);
    SetCapability(GL_POLYGON_OFFSET_FILL, queue.GetPass() == Pass::Shadow);

    for (const Batch& batch : queue.Batches()) {
        if (!UseMaterial(batch, queue.GetPass(), uniforms.ShadowStrength > 0)) continue;
        ApplyState(batch, queue.GetPass());
        ApplyClip(batch.Clip, uniforms.ScreenSize);
        SetConstantAttributes();
        batch.Mesh ? DrawInstances(batch) : DrawTriangles(batch);
    }
    // Both states also govern `glClear`: left as the last batch set them, the next pass might keep
    // old depths or clear only inside a clip.
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
}

bool BatchDrawer::UseMaterial(const Batch& batch, Pass pass, bool hasShadows) {
    const Material& material = *batch.Material;
    const Texture* texture = batch.Texture ? batch.Texture : material.MainTexture().Get();
    _definitions.clear();
    const auto define = [&](std::string_view name) { _definitions.append("#define ").append(name).append("\n"); };
    std::ranges::for_each(material.Keywords(), define);
    if (texture) define("TEXTURED");
    if (pass == Pass::Shadow) define("SHADOW_PASS");
    if (hasShadows && batch.ReceivesShadows) define("SHADOWED");
    const Shader& shader = material.UsedShader();
    // The text of the definitions is the key, so a program is built only when a shader first meets
    // that combination.
    const ShaderProgram& program = _programs[shader].try_emplace(_definitions, shader, _definitions).first->second;
    return program.Use(material, texture, _textures);
}

void BatchDrawer::DrawInstances(const Batch& batch) {
    GpuMesh& mesh = _meshes[*batch.Mesh];
    if (!mesh.Bind(*batch.Mesh)) return;
    // An instance is read as a run of Vector4s, one per attribute slot from Matrix to UvRect, so
    // its fields must lie in the order of the slots.
    static_assert(sizeof(MeshInstance) == (Attribute::UvRect - Attribute::Matrix + 1) * sizeof(Vector4));
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    for (GLuint i = 0; i < sizeof(MeshInstance) / sizeof(Vector4); ++i) {
        // Draws in OpenGL ES 3.0 take no first instance, so the attributes themselves start at the
        // batch's.
        const size_t offset = batch.First * sizeof(MeshInstance) + i * sizeof(Vector4);
        FeedAttribute(Attribute::Matrix + i, 4, sizeof(MeshInstance), offset);
    }
    const size_t indexCount = batch.Mesh->SubMesh(batch.SubMesh).size();
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, mesh.StartOf(batch.SubMesh), batch.Count);
    CountCall(indexCount * batch.Count);
}

void BatchDrawer::DrawTriangles(const Batch& batch) {
    glBindVertexArray(_looseLayout);
    // `First` counts indices but GL wants bytes: 6 becomes 24.
    glDrawElements(GL_TRIANGLES, batch.Count, GL_UNSIGNED_INT, BufferOffset(batch.First * sizeof(uint32_t)));
    CountCall(batch.Count);
}

void BatchDrawer::CountCall(size_t indexCount) {
    ++Statistics.DrawCalls;
    Statistics.Triangles = SaturatingAdd(Statistics.Triangles, static_cast<int>(indexCount / 3));
}

}  // namespace engine
