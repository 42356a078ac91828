/*
 * Moves a texture offset or a vector property of a material over time and writes the starting
 * value back afterwards. Each component records that value before its first write. The steady ones
 * keep a running offset and write it every frame, while the other two run a routine between
 * enabling and disabling. The writes go straight to the assigned material, so whatever else is
 * drawn with it moves too.
 */
#include "effects/materials/material_pans.h"

#include "core/util/vector_utility_hyp.h"

namespace vantric {

ENGINE_DESCRIBE(MaterialPan, SpeedFactor, PanSpeed, MaterialToPan, _initialPan, _currentOffset)
ENGINE_DESCRIBE(MaterialPanCustomTexture, TextureIDToPan)
ENGINE_DESCRIBE(MaterialPanCustomVector, SpeedFactor, PanSpeed, MaterialToPan, VectorIDToPan, _initialPan,
                _currentOffset)
ENGINE_DESCRIBE(MaterialDiscretePan, Material, Offset, Delay, _initialOffset, _currentOffset)
ENGINE_DESCRIBE(MaterialRandomUVOffset, IDOfTextureToOffset, Material, TimeBetweenOffsetsRange,
                TimeBetweenOffsetsFactor, OffsetXRange, OffsetYRange, Initialize, Stop, ResetOffset)

void MaterialPan::BeforeFirstFrame() {
    _initialPan = ReadOffset();
    _currentOffset = _initialPan;
    _hasInitialPan = true;
}

void MaterialPan::EachFrame() {
    // With a PanSpeed of (1, 0) and a SpeedFactor of 0.5, a frame of 0.02 s adds 0.01 along x.
    _currentOffset += PanSpeed * (SpeedFactor * engine::Time::Delta());
    WriteOffset(_currentOffset);
}

void MaterialPan::WhenDestroyed() {
    if (_hasInitialPan && MaterialToPan) WriteOffset(_initialPan);
}

engine::Vector2 MaterialPanCustomTexture::ReadOffset() const {
    // MaterialPan reads before it writes, so the name is settled here before WriteOffset needs it.
    // Later edits to TextureIDToPan are ignored, which keeps the final write on the property that
    // was read.
    if (_id.empty()) _id = TextureIDToPan;
    return MaterialToPan->GetTextureOffset(_id);
}

void MaterialPanCustomTexture::WriteOffset(engine::Vector2 offset) {
    MaterialToPan->SetTextureOffset(_id, offset);
}

void MaterialPanCustomVector::BeforeFirstFrame() {
    _id = VectorIDToPan;
    _initialPan = MaterialToPan->GetVector(_id);
    _currentOffset = _initialPan;
    _hasInitialPan = true;
}

void MaterialPanCustomVector::EachFrame() {
    _currentOffset = _currentOffset + PanSpeed * (SpeedFactor * engine::Time::Delta());
    MaterialToPan->SetVector(_id, _currentOffset);
}

void MaterialPanCustomVector::WhenDestroyed() {
    if (_hasInitialPan && MaterialToPan) MaterialToPan->SetVector(_id, _initialPan);
}

void MaterialDiscretePan::WhenEnabled() {
    _initialOffset = Material->GetTextureOffset("_MainTex");
    _hasInitialOffset = true;
    // Delay is passed by value, so a change to it takes effect at the next enabling.
    StartRoutine("CRT", CRT(Delay));
}

void MaterialDiscretePan::WhenDisabled() {
    StopRoutine("CRT");
    // The step total is kept: after three steps of 0.25 the starting offset shows while disabled,
    // and the first step after enabling goes to 1.
    if (_hasInitialOffset && Material) Material->SetTextureOffset("_MainTex", _initialOffset);
}

engine::Routine MaterialDiscretePan::CRT(float delay) {
    while (true) {
        co_await engine::Seconds(delay);
        _currentOffset += Offset;
        Material->SetTextureOffset("_MainTex", _currentOffset);
    }
}

void MaterialRandomUVOffset::Initialize() {
    // A second read while the routine is running would take a random offset for the starting one.
    if (_isInitialized) return;
    _parameterID = IDOfTextureToOffset;
    _initialOffset = Material->GetTextureOffset(_parameterID);
    _isInitialized = true;
}

void MaterialRandomUVOffset::ResetOffset() {
    if (_isInitialized && Material) Material->SetTextureOffset(_parameterID, _initialOffset);
}

void MaterialRandomUVOffset::WhenEnabled() {
    Initialize();
    StartRoutine("CRT", CRT());
}

void MaterialRandomUVOffset::WhenDisabled() {
    // The routine is stopped first, so no later jump can overwrite the offset put back.
    Stop();
    ResetOffset();
}

void MaterialRandomUVOffset::WhenDestroyed() {
    ResetOffset();
}

engine::Routine MaterialRandomUVOffset::CRT() {
    while (true) {
        const engine::Vector2 offset{VectorUtilityHyp::Random(OffsetXRange), VectorUtilityHyp::Random(OffsetYRange)};
        Material->SetTextureOffset(_parameterID, offset);
        if (TimeBetweenOffsetsFactor > 0) {
            const float seconds = TimeBetweenOffsetsFactor * VectorUtilityHyp::Random(TimeBetweenOffsetsRange);
            co_await engine::Seconds(seconds);
        } else {
            // Each pass must wait on something, or the endless loop would never hand control back.
            co_await engine::NextFrame();
        }
    }
}

}  // namespace vantric
