/*
 * Threads class-level variables onto one list as they are constructed, for ResetAll to walk.
 */
#include "engine/reflect/per_world.h"

namespace engine {
namespace {

// Constant-initialised, so it is ready before statics of other files construct themselves.
constinit PerWorldBase* newest = nullptr;

}  // namespace

PerWorldBase::PerWorldBase() : _next(std::exchange(newest, this)) {}

void PerWorldBase::ResetAll() {
    for (PerWorldBase* variable = newest; variable; variable = variable->_next) variable->Reset();
}

}  // namespace engine
