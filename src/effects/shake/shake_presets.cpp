/*
 * Turns shake presets into displacements and finds presets by ID. A displacement is a direction,
 * fixed or random, times a signed distance that two curves shape over the duration. The runtime
 * manager rebuilds the ID table whenever its Instance is asked for, so lookups should start there.
 */
#include "effects/shake/shake_presets.h"

namespace vantric {

ENGINE_DESCRIBE(ShakePresetData, ID, Duration, AmplitudeScale, AmplitudeCurve, Axes, FrequencyCurve, FrequencyBase,
                UseRandomSphereEachFrame, GetValueForTime, GetVectorValue, GetRandomVectorValueForTime,
                GetCustomVectorValueForTime)
ENGINE_DESCRIBE(ShakePresetDataSO, ShakeData)
ENGINE_DESCRIBE(ShakePresetDataManagerSO, ShakePresetDataSOList, Initialize)
ENGINE_DESCRIBE(ShakeRuntimeManager, Instance, DataManager, GetShakePresetByID)

float ShakePresetData::GetValueForTime(float time) const {
    constexpr float ShortestDuration = 0.01f;
    // The floor keeps a duration of 0 from dividing by zero, and a duration of -2 counts as 2.
    const float progress = time / std::max(std::abs(Duration), ShortestDuration);
    // With FrequencyBase 1, a curve value of 0.75 gives the sine of 1.5 pi, which is -1, a full
    // swing to the negative side.
    const float swing = std::sin(2 * engine::Pi * FrequencyBase * FrequencyCurve.Evaluate(progress));
    return AmplitudeScale * AmplitudeCurve.Evaluate(progress) * swing;
}

engine::Vector3 ShakePresetData::GetVectorValue() const {
    const float axisCount = Axes.x + Axes.y + Axes.z;
    if (axisCount >= 3) return engine::Random::InsideUnitSphere();
    // A single axis is returned at full length without any randomness, and no axes give no
    // movement.
    if (axisCount < 2) return Axes;

    const engine::Vector2 inDisc = engine::Random::InsideUnitCircle();
    // Each pair of axes gets two separate coordinates: axes (0, 1, 1) give (0, x, y), and (1, 0,
    // 1) give (x, 0, y).
    return engine::Scale(Axes, {inDisc.x, Axes.x == 0 ? inDisc.x : inDisc.y, inDisc.y});
}

void ShakePresetDataManagerSO::Initialize() {
    Dict.clear();
    for (const auto preset : ShakePresetDataSOList) Dict.try_emplace(preset->ShakeData.ID, preset);
}

engine::Ref<ShakeRuntimeManager> ShakeRuntimeManager::Instance() {
    const auto instance = SingletonMono::Instance();
    if (instance) instance->DataManager->Initialize();
    return instance;
}

engine::Ref<ShakePresetDataSO> ShakeRuntimeManager::GetShakePresetByID(std::string_view id) const {
    const auto entry = DataManager->Dict.find(id);
    return entry == DataManager->Dict.end() ? nullptr : entry->second;
}

}  // namespace vantric
