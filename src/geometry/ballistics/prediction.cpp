/*
 * Shows where a throw will go by running it ahead of time in a second physics scene. The source
 * component has the obstacles copied there once, then compares its aim with the last predicted one
 * in each frame and asks for a new prediction when they differ. The simulation component throws a
 * temporary copy, steps the second scene in a loop and writes the positions to the line. Opening
 * that scene turns off the engine's own stepping, so the component must step the game's physics
 * until it is destroyed.
 */
#include "geometry/ballistics/prediction.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/ribbon_renderer.h"

namespace vantric {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

/// A smaller turn, in degrees, is rounding.
constexpr float SmallestTurn = 0.1f;

// Shared by the predicted and the real throw, so both start alike. The object must have a
// Rigidbody. As an impulse, the force is divided by the mass: 10 on a mass of 2 adds a speed of 5.
void Throw(const SceneObject& object, Vector3 impulse) {
    object.GetComponent<engine::Rigidbody>()->AddForce(impulse, engine::ForceMode::Impulse);
}

}  // namespace

ENGINE_DESCRIBE(PredictionSimulationController, CopyAllObstacles, KillAllObstacles, CalculatePrediction)
ENGINE_DESCRIBE(PredictionSourceController, PredictionController, PrefabToPredict, ReferenceTransform,
                ObstacleRootObject, Force, MaxIterations, CalculatePrediction, SpawnPrefab)

void PredictionSimulationController::CopyAllObstacles(Ref<SceneObject> root) {
    // The source may have its first frame before this component has.
    OpenScene();
    // Poses are taken once, here; obstacles that move later need KillAllObstacles and another
    // call. A second call without it adds a second set of copies.
    for (const Ref<engine::Transform> obstacle : root->GetTransform().Children()) {
        if (!obstacle->GetComponent<engine::Collider>()) continue;
        const auto copy =
            engine::Instantiate(obstacle, obstacle->Position(), obstacle->Rotation(), _predictionScene->GetTransform());
        // The copy stands exactly where its original does, so it must not be drawn as well.
        if (const auto renderer = copy->GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
        _obstacleCopies.emplace_back(copy->GetSceneObject());
    }
}

void PredictionSimulationController::KillAllObstacles() {
    for (const Ref<SceneObject> copy : _obstacleCopies) engine::Destroy(copy);
    _obstacleCopies.clear();
}

void PredictionSimulationController::CalculatePrediction(Ref<SceneObject> subject, Vector3 currentPosition,
                                                         Vector3 force, int maxIterations) {
    if (!_predictionScene) return;
    engine::LineRenderer& line = *GetComponent<engine::LineRenderer>();
    // Placed under the same scene object as the obstacle copies, so that it can hit them.
    const Ref<SceneObject> copy = engine::Instantiate(subject, currentPosition, subject->GetTransform().Rotation(),
                                                      _predictionScene->GetTransform());
    Throw(*copy, force);
    line.Positions = {currentPosition};
    // All steps run within this one call, each as long as a physics step of the game. Ten
    // iterations give eleven points, the start included.
    for (int i = 0; i < maxIterations; ++i) {
        _predictionScene->Step(engine::Time::Step());
        line.Positions.push_back(copy->GetTransform().Position());
    }
    // Removed at once, so that the next prediction doesn't find this copy still in the scene.
    engine::DestroyImmediate(copy);
}

void PredictionSimulationController::EachPhysicsStep() {
    // Automatic stepping is off since OpenScene, so without this the game's bodies would stand
    // still.
    engine::Physics::Step(engine::Time::Step());
}

void PredictionSimulationController::WhenDestroyed() {
    KillAllObstacles();
    if (_predictionScene) engine::Destroy(_predictionScene->GetSceneObject());
    // A component that never opened its scene must leave the global setting alone.
    if (_hasTakenOverStepping) engine::Physics::SetAutoStep(true);
}

void PredictionSimulationController::OpenScene() {
    // Reached from the first frame and from CopyAllObstacles, in either order; the second call
    // must not make another scene.
    if (_predictionScene) return;
    _hasTakenOverStepping = true;
    engine::Physics::SetAutoStep(false);
    _predictionScene = SceneObject::Create("Prediction")->AddComponent<engine::PhysicsScene>();
}

void PredictionSourceController::CalculatePrediction() {
    PredictionController->CalculatePrediction(PrefabToPredict, ReferenceTransform->Position(),
                                              ReferenceTransform->Forward() * Force, MaxIterations);
}

void PredictionSourceController::SpawnPrefab() {
    const auto thrown =
        engine::Instantiate(PrefabToPredict, ReferenceTransform->Position(), ReferenceTransform->Rotation());
    Throw(*thrown, ReferenceTransform->Forward() * Force);
}

void PredictionSourceController::BeforeFirstFrame() {
    // Comes first because it also opens the scene, without which the prediction would return with
    // nothing done.
    PredictionController->CopyAllObstacles(ObstacleRootObject);
    PredictAfresh();
}

void PredictionSourceController::EachFrame() {
    if (HasAimChanged()) PredictAfresh();
    if (engine::Input::WasPressed(engine::Key::Space)) SpawnPrefab();
}

bool PredictionSourceController::HasAimChanged() const {
    return Distance(ReferenceTransform->Position(), _lastAim.Position) > engine::MinimumLength ||
           Angle(ReferenceTransform->Rotation(), _lastAim.Rotation) > SmallestTurn || Force != _lastAim.Force ||
           MaxIterations != _lastAim.Iterations;
}

void PredictionSourceController::PredictAfresh() {
    // The limited value goes back into the field before it is recorded. Were 5000 left there and
    // 1000 recorded, the aim would seem changed in every frame.
    MaxIterations = engine::ClampInt(MaxIterations, 1, MostIterations);
    _lastAim = {ReferenceTransform->Position(), ReferenceTransform->Rotation(), Force, MaxIterations};
    CalculatePrediction();
}

}  // namespace vantric
