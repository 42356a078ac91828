#pragma once

#include <map>

#include "engine/engine.h"
#include "engine/particles/particle_system.h"

namespace vantric {

/// Plays one kind of burst for the whole scene. While it is enabled, anybody can call for it by its ID.
class ParticleSystemEmit : public engine::Component {
public:
    static inline engine::PerWorld<std::map<std::string, engine::Ref<ParticleSystemEmit>, std::less<>>> IDToEmitDict;

    engine::Ref<engine::ParticleSystem> PS;
    /// A positioned burst moves it, and leaves it there.
    engine::Ref<engine::Transform> PSTransform;
    int DefaultEmitCount = 20;
    std::string ID = "EmitID";
    bool AddToDictionary = true;

    /// Empty for an unregistered ID.
    static engine::Ref<ParticleSystemEmit> Find(std::string_view id);

    // An unregistered ID logs an error.
    static void Emit(std::string_view id);
    static void Emit(std::string_view id, engine::Vector3 position);
    static void Emit(std::string_view id, engine::Vector3 position, engine::Quaternion rotation);
    /// An unregistered ID is ignored.
    static void ChangeStartColor(std::string_view id, engine::Color c);

    void Emit() { Emit(DefaultEmitCount); }
    void Emit(int count) { PS->Emit(count); }
    void Emit(engine::Vector3 position) { Emit(DefaultEmitCount, position); }
    void Emit(engine::Vector3 position, engine::Quaternion rotation) { Emit(DefaultEmitCount, position, rotation); }
    void Emit(int count, engine::Vector3 position);
    void Emit(int count, engine::Vector3 position, engine::Quaternion rotation);

private:
    static engine::Ref<ParticleSystemEmit> FindOrComplain(std::string_view id);

    void WhenEnabled() override;
    void WhenDisabled() override;

    ENGINE_CLASS(ParticleSystemEmit, engine::Component)
};

/// Plays a burst of its own system, without an ID.
class ParticleSystemEmitStandalone : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> PS;
    int EmitCount = 10;

    void Emit() { PS->Emit(EmitCount); }

    ENGINE_CLASS(ParticleSystemEmitStandalone, engine::Component)
};

/// Warms a system up with one large burst far behind the camera, so that its first real burst comes without a hitch.
class ParticleEffectPreEmitOnAwake : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> PS;
    engine::Ref<engine::Transform> PSTransform;
    engine::Ref<engine::Transform> CameraTransform;
    int EmitCount = 400;
    float BackDistance = 1000;

private:
    void WhenCreated() override;

    ENGINE_CLASS(ParticleEffectPreEmitOnAwake, engine::Component)
};

}  // namespace vantric
