#pragma once

#include "core/services/singleton_mono.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"

namespace vantric {

/// The band at a position.
struct ScoringSectionData {
    engine::Color Color = engine::Color::White;
    float ScoringFactor = 0;
    std::string DisplayText;
    /// Where the band starts and ends in the world.
    engine::Vector2 Limits;

    ENGINE_STRUCT(ScoringSectionData)
};

/// A pattern of scored bands that repeats along one axis: a value region, then an empty region.
class ScoringTextureController : public SingletonMono<ScoringTextureController> {
public:
    /// One band of a region.
    struct ScoringTextureData {
        /// Its width, relative to the region's other bands.
        int Quants = 8;
        float Value = 10;
        std::string DisplayText;
        engine::Color Color = engine::Color::White;

        ENGINE_STRUCT(ScoringTextureData)
    };

    // The regions' lengths in the world, and their bands in order.
    float ValueUnits = 20;
    float EmptyUnits = 20;
    std::vector<ScoringTextureData> ScoringTextureDataList;
    std::vector<ScoringTextureData> EmptyDataList;

    // For a design tool that paints the pattern. The game reads none of these.
    engine::Ref<engine::Transform> TestSamplingTransform;
    bool IsHorizontal = true;
    int TotalSizeQuantIndepedent = 512;
    int PixelsPerQuant = 32;
    bool UseSavePanelForPath = false;
    engine::Ref<engine::Texture> ScoringTexture;
    engine::Ref<engine::Transform> TextRootTransform;
    engine::Ref<engine::SceneObject> FontPrefab;
    engine::Ref<engine::Canvas> PreviewCanvasScaler;
    engine::Ref<engine::RawImage> RawImage;

    ScoringSectionData GetScoringSectionDataForPosition(float position) const;
    float GetValueForPosition(float position) const;

private:
    /// A position, seen from the region that it lies in.
    struct Place {
        const std::vector<ScoringTextureData>& Bands;
        std::string_view BandsName;
        float RegionStart;
        float RegionLength;
        float Offset;

        std::optional<ScoringSectionData> FindSection() const;
    };

    void WhenCreated() override;
    Place Locate(float position) const;

    ENGINE_CLASS(ScoringTextureController, engine::Component)
};

}  // namespace vantric
