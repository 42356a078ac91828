#pragma once

#include "engine/engine.h"

namespace vantric {

/// Whether bodies of two layers collide.
struct PhysicsMatrixData {
    int Layer1 = 0;
    int Layer2 = 0;
    bool IsColliding = false;

    PhysicsMatrixData() = default;
    PhysicsMatrixData(int layer1, int layer2, bool isColliding)
        : Layer1(layer1), Layer2(layer2), IsColliding(isColliding) {}

    ENGINE_STRUCT(PhysicsMatrixData)
};

/// The project's layer names and which layers collide, kept for authoring. A running game leaves it alone.
class PhysicsMatrixAndLayersDataSO : public engine::Asset {
public:
    static constexpr int LAYER_COUNT = 32;
    /// The layers below it are the engine's own.
    static constexpr int FIRST_EDITABLE_LAYER_INDEX = 8;

    // Authoring aids: they read the project's settings into the asset and write them back, and do nothing in a game.
    void Cache() {}
    void Apply() {}

private:
    std::vector<std::string> _layerNameList;
    std::vector<PhysicsMatrixData> _physics3DLayerCollisionMatrix;
    std::vector<PhysicsMatrixData> _physics2DLayerCollisionMatrix;

    ENGINE_CLASS(PhysicsMatrixAndLayersDataSO, engine::Asset)
};

}  // namespace vantric
