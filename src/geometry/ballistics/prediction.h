#pragma once

#include "engine/engine.h"
#include "engine/physics/physics_scene.h"

namespace vantric {

/// Predicts a throw by playing it out among copies of the obstacles, in a simulation of their own, and shows the
/// result in its object's line renderer. While it lives, it steps the game's physics too.
class PredictionSimulationController : public engine::Component {
public:
    /// Copies the children of `root` that have a collider.
    void CopyAllObstacles(engine::Ref<engine::SceneObject> root);
    void KillAllObstacles();
    /// `force` is an impulse. The line gets the start and one point for each step.
    void CalculatePrediction(engine::Ref<engine::SceneObject> subject, engine::Vector3 currentPosition,
                             engine::Vector3 force, int maxIterations);

private:
    void BeforeFirstFrame() override { OpenScene(); }
    void EachPhysicsStep() override;
    void WhenDestroyed() override;
    void OpenScene();

    engine::Ref<engine::PhysicsScene> _predictionScene;
    std::vector<engine::Ref<engine::SceneObject>> _obstacleCopies;
    bool _hasTakenOverStepping = false;

    ENGINE_CLASS(PredictionSimulationController, engine::Component)
};

/// Keeps the prediction of a throw up to date as its aim changes, and throws when the space key goes down.
class PredictionSourceController : public engine::Component {
public:
    static constexpr int MostIterations = 1000;

    engine::Ref<PredictionSimulationController> PredictionController;
    /// A template with a body.
    engine::Ref<engine::SceneObject> PrefabToPredict;
    /// The throw starts there, and goes along its forward.
    engine::Ref<engine::Transform> ReferenceTransform;
    engine::Ref<engine::SceneObject> ObstacleRootObject;
    float Force = 10;
    int MaxIterations = 10;

    void CalculatePrediction();
    void SpawnPrefab();

private:
    /// The aim of the last prediction, against which a change is noticed.
    struct Aim {
        engine::Vector3 Position;
        engine::Quaternion Rotation;
        float Force = 0;
        int Iterations = 0;
    };

    void BeforeFirstFrame() override;
    void EachFrame() override;
    bool HasAimChanged() const;
    void PredictAfresh();

    Aim _lastAim;

    ENGINE_CLASS(PredictionSourceController, engine::Component)
};

}  // namespace vantric
