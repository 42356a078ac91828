#pragma once

#include "effects/colour/color_data.h"
#include "effects/colour/shader_color_records.h"

namespace vantric {

/// The BashVault look: a background and a table.
struct ColorData_BashVault {
    engine::Gradient BackgroundGradient;
    ColorDataStandardShader CDSS_Table;

    ColorData_BashVault DeepCopy() const { return *this; }

    ENGINE_STRUCT(ColorData_BashVault)
};

/// The BashVault look as a theme.
class ColorDataSO_BashVault : public ColorDataBaseSO {
public:
    ColorData_BashVault ColorData;

    ENGINE_CLASS(ColorDataSO_BashVault, ColorDataBaseSO)
};

}  // namespace vantric
