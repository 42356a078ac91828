#pragma once

#include "core/sequence/id_registry.h"
#include "engine/render/light.h"

namespace vantric {

class LightIDController;
class TransformIDMainController;

/// Lets a transform be found by ID.
class TransformID : public IDComponent<TransformID, TransformIDMainController> {
public:
    engine::Ref<engine::Transform> Transform() const { return _transform; }

private:
    engine::Ref<engine::Transform> _transform;

    ENGINE_CLASS(TransformID, engine::Component)
};

/// The scene's named transforms by ID.
class TransformIDMainController : public IDRegistry<TransformIDMainController, TransformID> {
public:
    engine::Ref<TransformID> GetTransformID(std::string_view transformID) const {
        return FindOrReport(transformID, "TransformID");
    }

    ENGINE_CLASS(TransformIDMainController, engine::Component)
};

/// Lets a light be found by ID.
class LightID : public IDComponent<LightID, LightIDController> {
public:
    engine::Ref<engine::Light> Light() const { return _light; }

private:
    engine::Ref<engine::Light> _light;

    ENGINE_CLASS(LightID, engine::Component)
};

/// The scene's lights by ID.
class LightIDController : public IDRegistry<LightIDController, LightID> {
public:
    engine::Ref<LightID> GetLightID(std::string_view lightID) const { return Find(lightID); }

    ENGINE_CLASS(LightIDController, engine::Component)
};

}  // namespace vantric
