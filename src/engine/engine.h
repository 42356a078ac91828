#pragma once

// What nearly every component needs. It is precompiled, so keep it to the engine's foundation:
// physics, drawing, the canvas and the rest are included by name where they are used.

#include "engine/math/random.h"
#include "engine/reflect/describe.h"
#include "engine/reflect/text.h"
#include "engine/scene/content.h"
#include "engine/scene/layers.h"
#include "engine/scene/lifetime.h"
#include "engine/scene/log.h"
#include "engine/scene/scene_event.h"
#include "engine/scene/search.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
