#pragma once

#include "engine/engine.h"
#include "engine/render/material.h"

namespace vantric {

/// Scrolls a material's main texture steadily, on scaled time, and puts it back when destroyed.
class MaterialPan : public engine::Component {
public:
    float SpeedFactor = 1;
    /// Texture lengths a second.
    engine::Vector2 PanSpeed{1, 0};
    engine::Ref<engine::Material> MaterialToPan;

protected:
    virtual engine::Vector2 ReadOffset() const { return MaterialToPan->GetTextureOffset("_MainTex"); }
    virtual void WriteOffset(engine::Vector2 offset) { MaterialToPan->SetTextureOffset("_MainTex", offset); }

private:
    void BeforeFirstFrame() override;
    void EachFrame() override;
    void WhenDestroyed() override;

    engine::Vector2 _initialPan;
    engine::Vector2 _currentOffset;
    /// An offset that was never read is not put back.
    bool _hasInitialPan = false;

    ENGINE_CLASS(MaterialPan, engine::Component)
};

/// Scrolls a texture of a material named by its shader property.
class MaterialPanCustomTexture : public MaterialPan {
public:
    std::string TextureIDToPan;

private:
    engine::Vector2 ReadOffset() const override;
    void WriteOffset(engine::Vector2 offset) override;

    /// The property, looked up when first used.
    mutable std::string _id;

    ENGINE_CLASS(MaterialPanCustomTexture, MaterialPan)
};

/// Moves a vector property of a material steadily, on scaled time, and puts it back when destroyed.
class MaterialPanCustomVector : public engine::Component {
public:
    float SpeedFactor = 1;
    engine::Vector4 PanSpeed{1, 0, 0, 0};
    engine::Ref<engine::Material> MaterialToPan;
    std::string VectorIDToPan;

private:
    void BeforeFirstFrame() override;
    void EachFrame() override;
    void WhenDestroyed() override;

    engine::Vector4 _initialPan;
    engine::Vector4 _currentOffset;
    std::string _id;
    bool _hasInitialPan = false;

    ENGINE_CLASS(MaterialPanCustomVector, engine::Component)
};

/// Moves a material's main texture by one step every `Delay` seconds while enabled.
class MaterialDiscretePan : public engine::Component {
public:
    engine::Ref<engine::Material> Material;
    engine::Vector2 Offset;
    float Delay = 0.25f;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    engine::Routine CRT(float delay);

    engine::Vector2 _initialOffset;
    /// Steps taken so far; it carries over from one enabling to the next.
    engine::Vector2 _currentOffset;
    bool _hasInitialOffset = false;

    ENGINE_CLASS(MaterialDiscretePan, engine::Component)
};

/// Jumps a texture of a material to random offsets at random intervals while enabled.
class MaterialRandomUVOffset : public engine::Component {
public:
    std::string IDOfTextureToOffset;
    engine::Ref<engine::Material> Material;
    /// Seconds between jumps, scaled by `TimeBetweenOffsetsFactor`; a factor of 0 or less jumps every frame.
    engine::Vector2 TimeBetweenOffsetsRange{0.1f, 0.1f};
    float TimeBetweenOffsetsFactor = 1;
    engine::Vector2 OffsetXRange{0, 1};
    engine::Vector2 OffsetYRange{0, 1};

    /// Looks the property up and remembers its offset; once.
    void Initialize();
    void Stop() { StopRoutine("CRT"); }
    void ResetOffset();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    engine::Routine CRT();

    std::string _parameterID;
    engine::Vector2 _initialOffset;
    bool _isInitialized = false;

    ENGINE_CLASS(MaterialRandomUVOffset, engine::Component)
};

}  // namespace vantric
