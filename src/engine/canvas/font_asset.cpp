/*
 * Asks the font system for the regular face, then the bold one, after loading.
 */
#include "engine/canvas/font_asset.h"

#include "engine/canvas/internal/fonts.h"

namespace engine {

ENGINE_DESCRIBE(FontAsset, File, BoldFile)

void FontAsset::AfterLoad() {
    for (const bool isBold : {false, true}) GetSystem<Fonts>().FaceOf(this, isBold);
}

}  // namespace engine
