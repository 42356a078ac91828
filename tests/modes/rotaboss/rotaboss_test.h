/*
 * Builds a small playable store out of JSON text and gives tests the means to press, drag and look
 * things up in it. Station and WorkerAt produce text for objects, Play puts it into a store
 * template, loads the game and starts the level, and In then finds the objects by name below the
 * store's clone. Play therefore has to come before In, Tasks and Drag. The camera shows 10 units
 * above and below the centre, which makes 48 pixels a unit and puts floor point (0, 0) at pixel
 * (270, 480).
 */
#pragma once

#include "modes/rotaboss/rotaboss_customer_main_controller.h"
#include "modes/rotaboss/rotaboss_main_controller.h"
#include "modes/rotaboss/rotaboss_task_main_controller.h"
#include "modes/rotaboss/rotaboss_worker_main_controller.h"
#include "support/game_test.h"

namespace test {

/// A store on a floor 20 units square, seen straight from above by an orthographic camera 10 units tall each way,
/// with the mode's components in the gameplay manager's list and the door at (0, 0, 8).
class RotaBossTest : public GameTest {
protected:
    using Task = vantric::RotaBossTaskController;
    using Worker = vantric::RotaBossWorkerController;
    using Customer = vantric::RotaBossCustomerController;

    /// A station of the category at (x, 0, z), found by workers within 1.5 units. Its queue starts 2 units towards
    /// -z and runs on that way.
    static std::string Station(std::string_view name, std::string_view category, float x, float z,
                               std::string_view fields = {}) {
        // Doubled braces stand for single ones in the result, since Format reads {0} to {4} as
        // placeholders. `fields` lands directly behind the last field of the task controller, so
        // it has to begin with a comma, as in `, "_staminaCost": -3`.
        return engine::Format(R"({{"name": "{0}", "layer": "Interactive", "position": [{2}, 0, {3}],
            "components": [{{"class": "SphereCollider", "IsTrigger": true, "Radius": 1.5}},
              {{"class": "RotaBossTaskController", "_category": "{1}", "_radiusTrigger": ".",
                "_customerTransform": "./Queue"{4}}}],
            "children": [{{"name": "Queue", "position": [0, 0, -2]}}]}})",
                              name, category, x, z, fields);
    }

    // The name becomes the last part of the path under which In finds the worker. The template it
    // refers to is written by Play.
    static std::string WorkerAt(std::string_view name, float x, float z) {
        return engine::Format(R"({{"name": "{0}", "template": "@test/worker", "position": [{1}, 0, {2}]}})", name, x,
                              z);
    }

    /// Starts the first level of a store holding `objects`, with the two timetables as JSON lists. One frame has run.
    void Play(std::string_view objects, std::string_view tasks = "[]", std::string_view customers = "[]") {
        WriteTemplates();
        // {3} is the comma before the test's objects and stays empty when there are none, which
        // keeps the list of children valid. The objects become children of Store, next to the
        // ground and the door.
        WriteContent("test/store.json", engine::Format(R"({{"name": "Store", "components": [
            {{"class": "NavMeshDataModel", "NavMeshData": {{"class": "NavMeshData", "Source": "@test/ground"}}}},
            {{"class": "RotaBossLevelCameraData", "CameraOrthoSize": 10}},
            {{"class": "RotaBossLevelTaskData", "_taskDataList": {1}}},
            {{"class": "RotaBossLevelCustomerData", "_customerDataList": {2}}},
            {{"class": "RotaBossStoreContentController", "ExitTransform": "./Door"}}],
          "children": [{{"template": "@test/ground"}}, {{"name": "Door", "position": [0, 0, 8]}}{3}{0}]}})",
                                                       objects, tasks, customers, objects.empty() ? "" : ", "));
        // The layer names have to agree with the templates: workers are picked up on Player, the
        // layer of the worker template, and dragged over Ground, the layer of the floor. Both
        // levels in the list use the same store.
        LoadGame(R"({"name": "Eye", "position": [0, 30, 0], "rotation": [90, 0, 0],
                     "components": [{"class": "Camera", "Orthographic": true}]},
            {"name": "Mode", "components": [
              {"class": "CameraManager", "Camera": "/Eye"},
              {"class": "GameplayBehaviourInputManagerDraggable", "ShouldWaitForUpSetup": false},
              {"class": "NavMeshSurfaceGameplayBehaviour", "GetNavMeshDataFromCurrentLevelData": true},
              {"class": "RotaBossMainController", "_inputController": ".", "_workerPickUpLayerMask": ["Player"],
               "_validDragAreaLayerMask": ["Ground"]},
              {"class": "RotaBossTaskMainController"},
              {"class": "RotaBossWorkerMainController", "_workerTemplate": "@test/worker"},
              {"class": "RotaBossCustomerMainController", "_customerTemplate": "@test/customer"}]})",
                 R"({"LevelData": [{"class": "LevelDataTemplateSO", "LevelData": {"Template": "@test/store"}},
                                   {"class": "LevelDataTemplateSO", "LevelData": {"Template": "@test/store"}}]})");
        StartLevel();
        // After this frame timetable entries due at 0 have been requested, so a test finds their
        // stations active.
        Step();
    }

    /// The pixel over a point of the floor.
    static engine::Vector2 Pixel(float x, float z) { return {270 + 48 * x, 480 + 48 * z}; }

    /// Presses over one point of the floor, drags through the others and lets go over the last.
    void Drag(std::initializer_list<engine::Vector2> floorPoints) {
        // A point's y holds the floor's z. A frame follows each pointer change and the release, so
        // the drop has been handled when this returns. The list needs at least one point, or the
        // release comes without a press.
        bool isFirst = true;
        for (const auto point : floorPoints) {
            if (isFirst) {
                Press(Pixel(point.x, point.y));
            } else {
                MovePointer(Pixel(point.x, point.y));
            }
            isFirst = false;
            Step();
        }
        Release();
        Step();
    }

    // Looks for a task station unless another type is given. The name may be a path, such as
    // "Views/Done".
    template <class T = Task>
    static engine::Ref<T> In(std::string_view name) {
        return Get<T>("/Store(Clone)/" + std::string(name));
    }

    static vantric::RotaBossTaskMainController& Tasks() { return *vantric::RotaBossTaskMainController::Instance(); }

    /// Lets a station be worked or not, as a worker standing at it would.
    static void Work(engine::Ref<Task> task, bool isWorking) {
        // The two flags are separate because a worker claims a station while still walking to it,
        // and progress runs once it is being worked.
        task->SetHasWorker(isWorking);
        task->SetIsWorking(isWorking);
    }

private:
    void WriteTemplates() const {
        // The box is 1 unit thick and centred at y = -0.5, so its top lies at y = 0, the height at
        // which workers and stations are placed.
        WriteContent("test/ground.json", R"({"name": "Ground", "children": [
            {"name": "Floor", "layer": "Ground", "position": [0, -0.5, 0], "scale": [20, 1, 20],
             "components": [{"class": "MeshFilter", "Mesh": "@common/meshes/box"}, {"class": "BoxCollider"}]}]})");
        // The capsule is 2 units high around y = 1, so the worker's origin is at its feet.
        // Stations are looked for on the Interactive layer, which Station assigns. The spend speed
        // starts at 0 and may go up to 100, so a test that wants exhaustion raises it.
        WriteContent("test/worker.json", R"({"name": "Worker", "layer": "Player", "components": [
            {"class": "Rigidbody", "IsKinematic": true}, {"class": "NavMeshAgent", "Speed": 6, "Acceleration": 50},
            {"class": "NavMeshEntityController", "_rotationLerpSpeed": 0},
            {"class": "CapsuleCollider", "Radius": 0.5, "Height": 2, "Center": [0, 1, 0]},
            {"class": "RotaBossStatEntityController", "_statList": [{"_id": "Stamina", "_initialValue": 10},
              {"_id": "StaminaSpendSpeed", "_initialValue": 0, "_clampType": "MinMax", "_maxValue": 100}]},
            {"class": "RotaBossWorkerController", "_transformToOffsetInPickup": "./Body", "_taskQuerySphereRadius": 0.3,
             "_taskQueryLayerMask": ["Interactive"]}],
          "children": [{"name": "Body"}]})");
        // The chance of a changing satisfaction rate is set to 0 to keep randomness out of the
        // waits that tests time to within 0.05 s.
        WriteContent("test/customer.json", R"({"name": "Customer", "components": [
            {"class": "Rigidbody", "IsKinematic": true}, {"class": "NavMeshAgent", "Speed": 6, "Acceleration": 50},
            {"class": "NavMeshEntityController", "_rotationLerpSpeed": 0},
            {"class": "RotaBossStatEntityController", "_statList": [{"_id": "Satisfaction", "_initialValue": 10}]},
            {"class": "RotaBossCustomerController", "_temporaryRandomChanceToChangeSatisfactionRateWhileWaiting": 0}]})");
    }
};

}  // namespace test
