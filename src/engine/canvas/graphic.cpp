/*
 * Lists the reflected members of graphics and of the effects behind them.
 */
#include "engine/canvas/graphic.h"

namespace engine {

ENGINE_DESCRIBE(Graphic, TakesHits, Material, ENGINE_STORED(Color, _color), Alpha)
ENGINE_DESCRIBE(GraphicEffect, Color)
ENGINE_DESCRIBE(Shadow, Offset)
ENGINE_DESCRIBE(Outline, Width)

}  // namespace engine
