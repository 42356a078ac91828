#pragma once

#include "core/flow/level_data.h"

namespace vantric {

/// The body of an asset that holds one level of the class `Level`. A subclass describes the field.
template <class Level>
class TextLevelAsset : public LevelDataFromTextBaseSO {
public:
    std::shared_ptr<Level> LevelDataSerializable = std::make_shared<Level>();

    std::shared_ptr<LevelDataBaseSerializable> GetSerializableLevelData() override { return LevelDataSerializable; }
    std::shared_ptr<LevelDataFromTextBaseSerializable> GetSerializableLevelDataFromText() override {
        return LevelDataSerializable;
    }
};

}  // namespace vantric
