/*
 * Turns a few parameters into the JSON for a playable scene and its two levels, and offers a way
 * to remove a glass without a shot. Loading does not start the level, so tests can still adjust
 * the scene or its components.
 */
#include "shardvolley_test.h"

namespace test {

void ShardVolleyTest::LoadRings(std::string_view rings, std::string_view managerFields, int idealBallCount) {
    // The ring records and the ideal ball count go into the first level; the second has fixed
    // contents.
    const std::string levels = engine::Format(
        R"({{"class": "LevelDataManager", "LevelData": [
            {{"class": "LevelDataSO_ShardVolley", "LevelDataSerializable": {{"IdealBallCount": {0},
              "GlassSpawnDataList": [{1}]}}}},
            {{"class": "LevelDataSO_ShardVolley", "LevelDataSerializable": {{
              "GlassSpawnDataList": [{{"Radius": 1.5, "GlassCount": 4}}]}}}}]}})",
        idealBallCount, rings);
    // The manager's extra fields follow its last one, so the comma is added here, and just when
    // there are any, to keep the JSON valid.
    LoadGame(engine::Format(R"(
        {{"name": "Services", "components": [{{"class": "CameraManager"}}, {{"class": "ScoreManager"}},
          {{"class": "VibrationManager"}}]}},
        {{"name": "Camera", "tag": "MainCamera", "position": [0, 8, 15], "rotation": [28, 180, 0],
          "components": [{{"class": "Camera"}}]}},
        {{"name": "Turntable", "position": [0, 0.6, 0], "components": [
          {{"class": "Rigidbody", "IsKinematic": true}},
          {{"class": "BoxCollider", "Size": [6, 0.4, 6], "Center": [0, -0.2, 0]}},
          {{"class": "ShardVolleyGlassManager", "GlassTemplate": "@shardvolley/glass", "RingCenterTransform": "."{0}}},
          {{"class": "HorizontalPositionInput", "CanUseInput": false}},
          {{"class": "ShardVolleyInputManager", "HorizontalPositionInput": "."}},
          {{"class": "ShardVolleyRingController", "Input": ".", "TransformToRotate": "."}}]}},
        {{"name": "Cannon", "position": [0, 1, 8], "components": [
          {{"class": "ShardVolleyCannonManager", "Autofire": false, "BallTemplate": "@shardvolley/ball",
            "SpawnPositionTransform": "."}}]}})",
                            managerFields.empty() ? "" : ", " + std::string(managerFields)),
             levels);
}

void ShardVolleyTest::TakeOut(vantric::ShardVolleyGlass& glass) {
    // Without gravity the glass stays at this height instead of falling. It counts as out at the
    // next check, not at once.
    glass.MyRigidbody->SetUseGravity(false);
    glass.MyRigidbody->SetPosition({20, 0.6f, 0});
}

}  // namespace test
