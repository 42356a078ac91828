/*
 * Registers the members of Probe and its Slot by name, so that scene content can set them and
 * wired events call them.
 */
#include "probe.h"

namespace test {

ENGINE_DESCRIBE(Probe::Slot, Holder, Count)
ENGINE_DESCRIBE(Probe, Total, AddToTotal, LogsFrames, Speed, Temper, Tint, Mask, Ramp, ENGINE_OWN(Own), Friend, Notes,
                Slots, OnPoked, OnCounted, Note, ENGINE_OVERLOAD(Take), ENGINE_OVERLOAD(Take, float),
                ENGINE_OVERLOAD(Take, int), ENGINE_OVERLOAD(Take, engine::Transform&), Poke, Fail, _secret, Secret)

}  // namespace test
