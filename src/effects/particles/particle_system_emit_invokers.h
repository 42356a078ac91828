#pragma once

#include "engine/engine.h"

namespace vantric {

// Targets for wired events. Each addresses a ParticleSystemEmit by its ID, and holds no particle system itself.

/// Calls for one burst.
class ParticleSystemEmitInvoker : public engine::Component {
public:
    std::string ID = "ID";

    /// Where the emitter stands.
    void Emit();
    void Emit(engine::Vector3 position);
    void EmitWithMyPosition() { Emit(MyTransform().Position()); }
    void EmitWithMyPositionAndRotation();

private:
    engine::Transform& MyTransform() const { return _myTransform ? *_myTransform : GetTransform(); }

    engine::Ref<engine::Transform> _myTransform;

    ENGINE_CLASS(ParticleSystemEmitInvoker, engine::Component)
};

/// Calls for one burst, turned like a reference transform or by fixed angles.
class ParticleSystemEmitInvokerAdvanced : public engine::Component {
public:
    std::string ID = "ID";
    engine::Ref<engine::Transform> ReferenceTransform;
    bool UseCustomRotation = false;
    engine::Vector3 CustomRotation;

    void Emit() { Emit(ReferenceTransform->Position()); }
    void Emit(engine::Vector3 position);
    void EmitWithMyPosition() { Emit((_myTransform ? *_myTransform : GetTransform()).Position()); }

private:
    engine::Ref<engine::Transform> _myTransform;

    ENGINE_CLASS(ParticleSystemEmitInvokerAdvanced, engine::Component)
};

/// Calls for several bursts at once.
class ParticleSystemEmitInvokerMultiple : public engine::Component {
public:
    std::vector<std::string> IDList;

    /// Each where its emitter stands.
    void Emit();
    void Emit(engine::Vector3 position);
    void EmitWithMyPosition() { Emit(GetTransform().Position()); }
    void EmitWithMyPositionAndRotation();

    ENGINE_CLASS(ParticleSystemEmitInvokerMultiple, engine::Component)
};

/// Sets the colour of an emitter's later bursts.
class ParticleSystemEmitSetColor : public engine::Component {
public:
    std::string ID = "ID";
    engine::Color Color = engine::Color::White;

    void SetColor(engine::Color c);
    void SetColor() { SetColor(Color); }

    ENGINE_CLASS(ParticleSystemEmitSetColor, engine::Component)
};

/// Sets the size of an emitter's later bursts.
class ParticleSystemEmitChangeAmount : public engine::Component {
public:
    std::string ID;

    void Apply(int newEmitCount);

    ENGINE_CLASS(ParticleSystemEmitChangeAmount, engine::Component)
};

}  // namespace vantric
