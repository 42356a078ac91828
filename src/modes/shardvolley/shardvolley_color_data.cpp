/*
 * Registers the theme types and converts a theme from the first record type by overwriting the
 * colours of its target.
 */
#include "modes/shardvolley/shardvolley_color_data.h"

namespace vantric {

ENGINE_DESCRIBE(ColorData_ShardVolley, BackgroundGradient, CDSS_Ball, CDSS_Cannon, CannonTopUnlitColor, FloorTrackColor,
                CDSS_Glass, CDSS_Ring, UIColor, BlinkMultiplyTextureGradient)
ENGINE_DESCRIBE(ColorDataSO_ShardVolley, ColorData)
ENGINE_DESCRIBE(ColorData, BackgroundGradient, CDSS_Ball, CDSS_Cannon, CannonTopUnlitColor, FloorTrackColor, CDSS_Glass,
                CDSS_Ring, UIColor, BlinkMultiplyTextureGradient, DeepCopy)
ENGINE_DESCRIBE(ColorDataSO, ColorDataShardVolley, ColorData, Apply)

void ColorDataSO::Apply() {
    // Replaces the target's whole record, so earlier edits there are lost. The target must be
    // assigned.
    ColorDataShardVolley->ColorData = ColorData.DeepCopy();
}

}  // namespace vantric
