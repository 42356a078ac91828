#include "effects/physics/physics_matrix_and_layers_data.h"

namespace vantric {

ENGINE_DESCRIBE(PhysicsMatrixData, Layer1, Layer2, IsColliding)
ENGINE_DESCRIBE(PhysicsMatrixAndLayersDataSO, _layerNameList, _physics3DLayerCollisionMatrix,
                _physics2DLayerCollisionMatrix, Cache, Apply)

}  // namespace vantric
