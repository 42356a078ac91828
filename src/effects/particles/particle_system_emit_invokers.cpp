/*
 * Carries parameterless and one-value calls, of the kind a wired event can make, to the static
 * methods of ParticleSystemEmit. Each component adds what the event can't supply, namely an ID
 * and, where asked, a position and rotation read at the moment of the call. The overloads without
 * arguments fall back on a component's own fields or transform.
 */
#include "effects/particles/particle_system_emit_invokers.h"

#include "effects/particles/particle_system_emit.h"

namespace vantric {

using engine::Vector3;

// An overloaded method is entered once per signature, told apart by its argument types.
ENGINE_DESCRIBE(ParticleSystemEmitInvoker, ID, ENGINE_OWN(_myTransform), ENGINE_OVERLOAD(Emit),
                ENGINE_OVERLOAD(Emit, Vector3), EmitWithMyPosition, EmitWithMyPositionAndRotation)
ENGINE_DESCRIBE(ParticleSystemEmitInvokerAdvanced, ID, ENGINE_OWN(ReferenceTransform), UseCustomRotation,
                CustomRotation, ENGINE_OWN(_myTransform), ENGINE_OVERLOAD(Emit), ENGINE_OVERLOAD(Emit, Vector3),
                EmitWithMyPosition)
ENGINE_DESCRIBE(ParticleSystemEmitInvokerMultiple, IDList, ENGINE_OVERLOAD(Emit), ENGINE_OVERLOAD(Emit, Vector3),
                EmitWithMyPosition, EmitWithMyPositionAndRotation)
ENGINE_DESCRIBE(ParticleSystemEmitSetColor, ID, Color, ENGINE_OVERLOAD(SetColor),
                ENGINE_OVERLOAD(SetColor, engine::Color))
ENGINE_DESCRIBE(ParticleSystemEmitChangeAmount, ID, Apply)

void ParticleSystemEmitInvoker::Emit() {
    ParticleSystemEmit::Emit(ID);
}

void ParticleSystemEmitInvoker::Emit(Vector3 position) {
    ParticleSystemEmit::Emit(ID, position);
}

void ParticleSystemEmitInvoker::EmitWithMyPositionAndRotation() {
    ParticleSystemEmit::Emit(ID, MyTransform().Position(), MyTransform().Rotation());
}

// Fixed angles win over the reference. ReferenceTransform is read here only without them, though
// the overload without a position needs it in either case.
void ParticleSystemEmitInvokerAdvanced::Emit(Vector3 position) {
    const auto rotation =
        UseCustomRotation ? engine::Quaternion::Euler(CustomRotation) : ReferenceTransform->Rotation();
    ParticleSystemEmit::Emit(ID, position, rotation);
}

// Calls go out in list order. An ID listed twice emits twice, and an empty list does nothing.
void ParticleSystemEmitInvokerMultiple::Emit() {
    for (const std::string& id : IDList) ParticleSystemEmit::Emit(id);
}

void ParticleSystemEmitInvokerMultiple::Emit(Vector3 position) {
    for (const std::string& id : IDList) ParticleSystemEmit::Emit(id, position);
}

void ParticleSystemEmitInvokerMultiple::EmitWithMyPositionAndRotation() {
    for (const std::string& id : IDList)
        ParticleSystemEmit::Emit(id, GetTransform().Position(), GetTransform().Rotation());
}

void ParticleSystemEmitSetColor::SetColor(engine::Color c) {
    ParticleSystemEmit::ChangeStartColor(ID, c);
}

// Replaces the count rather than adding to it. An ID that finds no emitter is ignored.
void ParticleSystemEmitChangeAmount::Apply(int newEmitCount) {
    if (const auto emitter = ParticleSystemEmit::Find(ID)) emitter->DefaultEmitCount = newEmitCount;
}

}  // namespace vantric
