#include "geometry/lines/custom_line_renderer.h"

namespace vantric {

using engine::Vector2;
using engine::Vector3;

ENGINE_DESCRIBE(CustomLineRenderer, UseRight, StartWidth, EndWidth, UseWidthCurve, WidthCurve, SetUVByLength,
                UVLengthScale, UVYScale, StartColor, EndColor, UseGradient, Gradient, ShouldReverseIndices, SmoothCount,
                ForceYOffsetToZero, ForceDirectionToForward, ENGINE_OWN(MeshRenderer), MyMeshFilter,
                AccumulatedUVLength, PositionCount, SortingOrder, ENGINE_OVERLOAD(AddPosition, Vector3),
                ENGINE_OVERLOAD(AddPosition, Vector3, Vector3), SetPosition, Clear, ClearToLastCount, RebuildMeshColors,
                UpdateMesh)

void CustomLineRenderer::AddPosition(Vector3 position) {
    SetVertexCount(_pointCount + 1);
    SetPosition(_pointCount - 1, position);
}

void CustomLineRenderer::AddPosition(Vector3 position, Vector3 right) {
    SetVertexCount(_pointCount + 1);
    if (UseRight) _rights[_pointCount - 1] = right;
    SetPosition(_pointCount - 1, position);
}

void CustomLineRenderer::SetPosition(int index, Vector3 position) {
    _points.at(index) = position;
    SmoothBefore(index);
    UpdateMesh();
}

int CustomLineRenderer::GetPositions(std::span<Vector3> path) const {
    if (std::ssize(path) < _pointCount) throw engine::Error("the list is too short for the line's points");
    std::ranges::copy(Points(), path.begin());
    return _pointCount;
}

void CustomLineRenderer::Clear() {
    if (SetUVByLength) AccumulatedUVLength = 0;
    SetVertexCount(0);
    UpdateMesh();
}

void CustomLineRenderer::ClearToLastCount(int count) {
    count = std::max(count, 0);
    if (count < _pointCount) OnBeforeClearMesh.Invoke(_mesh);
    // A listener may have dropped points itself.
    const int dropped = _pointCount - count;
    if (dropped <= 0) return;
    if (SetUVByLength) {
        _distances.Measure(Points());
        AccumulatedUVLength = TextureLengthAt(std::min(dropped, _pointCount - 1));
    }
    std::shift_left(_points.begin(), _points.end(), dropped);
    std::shift_left(_rights.begin(), _rights.end(), dropped);
    SetVertexCount(count);
    UpdateMesh();
}

void CustomLineRenderer::RebuildMeshColors() {
    if (_pointCount < 2) return;
    if (!_mesh) return engine::Log::Error("Mesh is null", this);
    if (_builder.Vertices.size() != 2 * _points.size()) return UpdateMesh();
    WriteColors();
    _builder.WriteTo(*_mesh);
}

void CustomLineRenderer::UpdateMesh() {
    _builder.Clear();
    if (_pointCount < 2) return _mesh ? _builder.WriteTo(*_mesh) : MyMeshFilter->SetSharedMesh(nullptr);

    _builder.Vertices.resize(2 * _points.size());
    _builder.Uvs.resize(2 * _points.size());
    if (SetUVByLength) _distances.Measure(Points());
    for (int i = 0; i < _pointCount; ++i) WriteRung(i);
    WriteColors();
    _builder.AddStrip(0, _pointCount, _pointCount);
    if (ShouldReverseIndices) _builder.FlipFaces();
    _builder.Indices.resize(6 * (_points.size() - 1));

    _builder.WriteTo(KeptMesh(_mesh, *MyMeshFilter, "CustomLineRendererMesh"));
    if (!MyMeshFilter->SharedMesh()) MyMeshFilter->SetSharedMesh(_mesh);
}

void CustomLineRenderer::WhenCreated() {
    MyMeshFilter = GetComponent<engine::MeshFilter>();
    MyMeshFilter->SetSharedMesh(nullptr);
}

void CustomLineRenderer::SetVertexCount(int count) {
    if (!CheckCount(count, 0, "PositionCount", this)) return;
    _pointCount = count;
    _points.resize(count > std::ssize(_points) ? 2 * count : count);
    _rights.resize(_points.size());
}

void CustomLineRenderer::SmoothBefore(int index) {
    Vector3 next = _points[index];
    for (int i = index - 1; i >= 1 && index - i <= SmoothCount; --i) {
        next = std::exchange(_points[i], (next + _points[i - 1]) / 2);
    }
}

Vector3 CustomLineRenderer::ToEdgeAt(int index) const {
    const float share = SampleFraction(index, _pointCount);
    Vector3 direction = (_points[std::min(index + 1, _pointCount - 1)] - _points[std::max(index - 1, 0)]).Normalized();
    float halfWidth = (UseWidthCurve ? WidthCurve.Evaluate(share) : engine::Lerp(StartWidth, EndWidth, share)) / 2;
    if (ForceDirectionToForward) {
        if (std::abs(direction.z) > engine::MinimumLength) halfWidth /= direction.z;
        direction = Vector3::Forward;
    }
    if (UseRight) return _rights[index] * halfWidth;
    const Vector3 side = Cross(Vector3::Up, direction);
    return (ForceYOffsetToZero ? side : side.Normalized()) * halfWidth;
}

float CustomLineRenderer::TextureLengthAt(int index) const {
    return AccumulatedUVLength + UVLengthScale * _distances.DistanceTo(index);
}

void CustomLineRenderer::WriteRung(int index) {
    const int left = index;
    const int right = _pointCount + index;
    const Vector3 toEdge = ToEdgeAt(index);
    _builder.Vertices[left] = _points[index] - toEdge;
    _builder.Vertices[right] = _points[index] + toEdge;

    const float u = SetUVByLength ? TextureLengthAt(index) : SampleFraction(index, _pointCount);
    _builder.Uvs[left] = Vector2{u, SetUVByLength ? UVYScale : 0};
    _builder.Uvs[right] = Vector2{u, SetUVByLength ? 0 : UVYScale};
}

void CustomLineRenderer::WriteColors() {
    _builder.Colors.resize(_builder.Vertices.size());
    for (int i = 0; i < _pointCount; ++i) {
        const float share = SampleFraction(i, _pointCount);
        const engine::Color color = UseGradient ? Gradient.Evaluate(share) : Lerp(StartColor, EndColor, share);
        _builder.Colors[i] = color;
        _builder.Colors[_pointCount + i] = color;
    }
}

}  // namespace vantric
