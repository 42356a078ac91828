#include "modes/shardvolley/shardvolley_color_data.h"

#include "geometry/lines/gradient_utility_hyp.h"

namespace vantric {

ENGINE_DESCRIBE(ColorData_ShardVolley, BackgroundGradient, CDSS_Ball, CDSS_Cannon, CannonTopUnlitColor, FloorTrackColor,
                CDSS_Glass, CDSS_Ring, UIColor, BlinkMultiplyTextureGradient)
ENGINE_DESCRIBE(ColorDataSO_ShardVolley, ColorData)
ENGINE_DESCRIBE(ColorData, BackgroundGradient, CDSS_Ball, CDSS_Cannon, CannonTopUnlitColor, FloorTrackColor, CDSS_Glass,
                CDSS_Ring, UIColor, BlinkMultiplyTextureGradient, DeepCopy)
ENGINE_DESCRIBE(ColorDataSO, ColorDataShardVolley, ColorData, Apply)

ColorData_ShardVolley ColorData::DeepCopy() const {
    ColorData_ShardVolley copy;
    copy.BackgroundGradient = GradientUtilityHyp::Clone(BackgroundGradient);
    copy.CDSS_Ball = CDSS_Ball.Copy();
    copy.CDSS_Cannon = CDSS_Cannon.Copy();
    copy.CannonTopUnlitColor = CannonTopUnlitColor;
    copy.FloorTrackColor = FloorTrackColor;
    copy.CDSS_Glass = CDSS_Glass.Copy();
    copy.CDSS_Ring = CDSS_Ring.Copy();
    copy.UIColor = UIColor;
    copy.BlinkMultiplyTextureGradient = GradientUtilityHyp::Clone(BlinkMultiplyTextureGradient);
    return copy;
}

void ColorDataSO::Apply() {
    ColorDataShardVolley->ColorData = ColorData.DeepCopy();
}

}  // namespace vantric
