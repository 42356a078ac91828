/*
 * Emits bursts on request, through a map from ID to emitter or directly on a component. The static
 * calls look the emitter up and forward to its member overloads, which end in one PS->Emit call,
 * after moving PSTransform if a position was given. Emitters enter the map when enabled and leave
 * it when disabled. A separate component emits one burst behind the camera at creation.
 */
#include "effects/particles/particle_system_emit.h"

#include "effects/particles/particle_system_utility_hyp.h"

namespace vantric {

using engine::Quaternion;
using engine::Vector3;

ENGINE_DESCRIBE(ParticleSystemEmit, ENGINE_OWN(PS), ENGINE_OWN(PSTransform), DefaultEmitCount, ID, AddToDictionary,
                ENGINE_STATIC_OVERLOAD(Emit, std::string), ENGINE_STATIC_OVERLOAD(Emit, std::string, Vector3),
                ENGINE_STATIC_OVERLOAD(Emit, std::string, Vector3, Quaternion), ChangeStartColor, ENGINE_OVERLOAD(Emit),
                ENGINE_OVERLOAD(Emit, int), ENGINE_OVERLOAD(Emit, Vector3), ENGINE_OVERLOAD(Emit, Vector3, Quaternion),
                ENGINE_OVERLOAD(Emit, int, Vector3), ENGINE_OVERLOAD(Emit, int, Vector3, Quaternion))
ENGINE_DESCRIBE(ParticleSystemEmitStandalone, ENGINE_OWN(PS), EmitCount, Emit)
ENGINE_DESCRIBE(ParticleEffectPreEmitOnAwake, PS, PSTransform, CameraTransform, EmitCount, BackDistance)

engine::Ref<ParticleSystemEmit> ParticleSystemEmit::Find(std::string_view id) {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto entry = IDToEmitDict->find(id);
    return entry == IDToEmitDict->end() ? nullptr : entry->second;
}

engine::Ref<ParticleSystemEmit> ParticleSystemEmit::FindOrComplain(std::string_view id) {
    const auto emitter = Find(id);
    if (!emitter) engine::Log::Error(engine::Format("No ParticleSystemEmit with ID {0}", engine::Quoted(id)));
    return emitter;
}

void ParticleSystemEmit::Emit(std::string_view id) {
    if (const auto emitter = FindOrComplain(id)) emitter->Emit();
}

void ParticleSystemEmit::Emit(std::string_view id, Vector3 position) {
    if (const auto emitter = FindOrComplain(id)) emitter->Emit(position);
}

void ParticleSystemEmit::Emit(std::string_view id, Vector3 position, Quaternion rotation) {
    if (const auto emitter = FindOrComplain(id)) emitter->Emit(position, rotation);
}

void ParticleSystemEmit::ChangeStartColor(std::string_view id, engine::Color c) {
    if (const auto emitter = Find(id)) ParticleSystemUtilityHyp::SetStartColor(*emitter->PS, c);
}

void ParticleSystemEmit::Emit(int count, Vector3 position) {
    // The move has to come first, or the burst would start from the old place.
    PSTransform->SetPosition(position);
    Emit(count);
}

void ParticleSystemEmit::Emit(int count, Vector3 position, Quaternion rotation) {
    PSTransform->SetPositionAndRotation(position, rotation);
    Emit(count);
}

void ParticleSystemEmit::WhenEnabled() {
    // An existing entry is left alone: the first of two emitters with one ID keeps it, and the
    // second can still be called directly. The second does not inherit the ID when the first is
    // disabled; it registers only when it is enabled again.
    if (!AddToDictionary || IDToEmitDict->try_emplace(ID, this).second) return;
    engine::Log::Error(engine::Format("Another ParticleSystemEmit already has the ID {0}", engine::Quoted(ID)), this);
}

void ParticleSystemEmit::WhenDisabled() {
    // By holder, not by key: the ID may have changed since, or belong to another emitter.
    std::erase_if(*IDToEmitDict, [this](const auto& entry) { return entry.second == this; });
}

void ParticleEffectPreEmitOnAwake::WhenCreated() {
    const Vector3 home = PSTransform->Position();
    // With the camera at the origin facing along positive z, a BackDistance of 1000 puts the burst
    // at z -1000. The transform returns home only after the burst is out.
    PSTransform->SetPosition(CameraTransform->Position() - CameraTransform->Forward() * BackDistance);
    PS->Emit(EmitCount);
    PS->Stop();
    PSTransform->SetPosition(home);
}

}  // namespace vantric
