/*
 * Names the members of the BashVault look and its theme to the engine.
 */
#include "effects/colour/color_data_bash_vault.h"

namespace vantric {

ENGINE_DESCRIBE(ColorData_BashVault, BackgroundGradient, CDSS_Table)
ENGINE_DESCRIBE(ColorDataSO_BashVault, ColorData)

}  // namespace vantric
