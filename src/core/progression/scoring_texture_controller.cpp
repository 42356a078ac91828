/*
 * Finds the scored band at a position in a repeating pattern. Locate reduces the position to one
 * period and chooses the value or the empty region, and FindSection then walks that region's bands
 * by their share of its length. When no band is found, one public query falls back to the first
 * band and the other logs an error and returns 0.
 */
#include "core/progression/scoring_texture_controller.h"

#include "core/util/check_index.h"

namespace vantric {

ENGINE_DESCRIBE(ScoringSectionData, Color, ScoringFactor, DisplayText, Limits)
ENGINE_DESCRIBE(ScoringTextureController::ScoringTextureData, Quants, Value, DisplayText, Color)
ENGINE_DESCRIBE(ScoringTextureController, Instance, ValueUnits, EmptyUnits, ScoringTextureDataList, EmptyDataList,
                TestSamplingTransform, IsHorizontal, TotalSizeQuantIndepedent, PixelsPerQuant, UseSavePanelForPath,
                ScoringTexture, TextRootTransform, FontPrefab, PreviewCanvasScaler, RawImage,
                GetScoringSectionDataForPosition, GetValueForPosition)

namespace {

ScoringSectionData SectionOf(const ScoringTextureController::ScoringTextureData& band, engine::Vector2 limits) {
    return {band.Color, band.Value, band.DisplayText, limits};
}

}  // namespace

void ScoringTextureController::WhenCreated() {
    if (!IsIntialized()) BecomeInstance();
}

ScoringSectionData ScoringTextureController::GetScoringSectionDataForPosition(float position) const {
    const Place place = Locate(position);
    if (!CheckNotEmpty(place.Bands, place.BandsName, this)) return {};
    // The first band stands in with default limits, for instance when the quants add up to zero.
    return place.FindSection().value_or(SectionOf(place.Bands.front(), {}));
}

float ScoringTextureController::GetValueForPosition(float position) const {
    if (const auto section = Locate(position).FindSection()) return section->ScoringFactor;
    engine::Log::Error("Error - Value is outside limit - returning 0", this);
    return 0;
}

// The result refers to the controller's own band lists without copying them, so it must not
// outlive them.
ScoringTextureController::Place ScoringTextureController::Locate(float position) const {
    // With both regions 20 long, position 70 lies 30 into the period that starts at 40. That is
    // past 20, so it falls in the empty region from 60, at offset 10.
    const float inPeriod = engine::Repeat(position, ValueUnits + EmptyUnits);
    const float periodStart = position - inPeriod;
    if (inPeriod > ValueUnits) {
        return {EmptyDataList, "EmptyDataList", periodStart + ValueUnits, EmptyUnits, inPeriod - ValueUnits};
    }
    return {ScoringTextureDataList, "ScoringTextureDataList", periodStart, ValueUnits, inPeriod};
}

std::optional<ScoringSectionData> ScoringTextureController::Place::FindSection() const {
    float totalQuants = 0;
    for (const ScoringTextureData& band : Bands) totalQuants += static_cast<float>(band.Quants);
    // Both totals are divisors below.
    if (totalQuants <= 0 || RegionLength <= 0) return std::nullopt;

    const auto toWorld = [&](float quants) { return RegionStart + quants * RegionLength / totalQuants; };
    float end = 0;
    for (const ScoringTextureData& band : Bands) {
        const float start = std::exchange(end, end + static_cast<float>(band.Quants));
        // Bands of 8 and 24 quants in a region from 40 to 60: offset 10 is a share of 0.5, past
        // the first end at 0.25, so the second band answers with limits 45 and 60. A position
        // right on a border belongs to the earlier band.
        if (Offset / RegionLength <= end / totalQuants) return SectionOf(band, {toWorld(start), toWorld(end)});
    }
    return std::nullopt;
}

}  // namespace vantric
