#pragma once

#include "effects/colour/color_data.h"
#include "effects/colour/shader_color_records.h"

namespace vantric {

/// The ShardVolley look: background, ball, cannon, floor track, glasses, turntable and interface.
struct ColorData_ShardVolley {
    /// Drawn by a line renderer behind everything.
    engine::Gradient BackgroundGradient;
    ColorDataStandardShader CDSS_Ball;
    ColorDataStandardShader CDSS_Cannon;
    engine::Color CannonTopUnlitColor = engine::Color::White;
    engine::Color FloorTrackColor = engine::Color::White;
    ColorDataStandardShader CDSS_Glass;
    ColorDataStandardShader CDSS_Ring;
    engine::Color UIColor = engine::Color::White;
    /// Carried along; the mode applies it nowhere.
    engine::Gradient BlinkMultiplyTextureGradient;

    ENGINE_STRUCT(ColorData_ShardVolley)
};

/// The ShardVolley look as a theme.
class ColorDataSO_ShardVolley : public ColorDataBaseSO {
public:
    ColorData_ShardVolley ColorData;

    ENGINE_CLASS(ColorDataSO_ShardVolley, ColorDataBaseSO)
};

/// The record in which ShardVolley themes were first written, with the same fields. It converts to the present one.
struct ColorData : ColorData_ShardVolley {
    /// A present record that shares nothing with this one.
    ColorData_ShardVolley DeepCopy() const { return *this; }

    ENGINE_STRUCT(ColorData)
};

/// A theme in the first record type, with the theme it converts into.
class ColorDataSO : public ColorDataBaseSO {
public:
    /// The conversion's target.
    engine::Ref<ColorDataSO_ShardVolley> ColorDataShardVolley;
    vantric::ColorData ColorData;

    /// Writes a copy of this theme's colours into the target.
    void Apply();

    ENGINE_CLASS(ColorDataSO, ColorDataBaseSO)
};

}  // namespace vantric
