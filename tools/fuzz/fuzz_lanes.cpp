// Feeds the lane-text level format: the first byte chooses a mode's scene, and the rest is the text of every level in
// it. The scene is loaded, its level set up and run for a few frames. A faulty text must give a level or a logged
// error, so nothing at all may escape.
#include <array>

#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "engine/scene/scenes.h"
#include "fuzz_world.h"

namespace {

constexpr std::array Scenes{"lanes", "tintsprint2", "curvetrack", "grid"};

void UseText(vantric::LevelDataManager& levels, std::string_view text) {
    for (const auto& entry : levels.LevelData) {
        const auto asset = engine::CastTo<vantric::LevelDataFromTextBaseSO>(entry.Get());
        if (!asset) continue;
        if (const auto data = asset->GetSerializableLevelDataFromText()) data->LevelDataAreaString = text;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view text = fuzz::AsText(data + 1, size - 1);

    fuzz::FuzzWorld world;
    engine::Scenes::Load(Scenes[data[0] % Scenes.size()]);
    world.Step();
    UseText(*vantric::LevelManager::Instance()->LevelDataManager, text);
    vantric::GameplayManager::Instance()->GoToSetup();
    for (int frame = 0; frame < 3; ++frame) world.Step();
    return 0;
}
