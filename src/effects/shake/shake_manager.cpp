/*
 * Moves a transform by the sum of its running shakes. The static calls find a manager by ID, or
 * take the last one used, and pass the preset to the member Shake that takes data. That one adds
 * an entry to the list and starts the routine if none is running. The routine writes the resting
 * position plus the summed offsets in each frame and calls Stop when the list is empty. IsShaking
 * must agree with whether the routine runs, or later shakes would never start.
 */
#include "effects/shake/shake_manager.h"

namespace vantric {

namespace {

engine::Ref<ShakePresetDataSO> FindPreset(std::string_view id) {
    const auto presets = ShakeRuntimeManager::Instance();
    return presets ? presets->GetShakePresetByID(id) : nullptr;
}

}  // namespace

ENGINE_DESCRIBE(ShakeRuntimeData, Data, CurrentDuration, Vector)
ENGINE_DESCRIBE(ShakeManager, ENGINE_OWN(TransformToShake), RegisterToPool, ID, UseID, ShakePresetDataID, ShakeDataSO,
                InitialLocalPosition, IsShaking, ShakeRuntimeDataList, ENGINE_OVERLOAD(Shake),
                ENGINE_OVERLOAD(Shake, ShakePresetData), Stop, ENGINE_STATIC_OVERLOAD(Shake, std::string),
                ENGINE_STATIC_OVERLOAD(Shake, std::string, ShakePresetData),
                ENGINE_STATIC_OVERLOAD(Shake, std::string, engine::Ref<ShakePresetDataSO>),
                ENGINE_STATIC_OVERLOAD(Shake, std::string, std::string), ShakeLastManager)
ENGINE_DESCRIBE(ShakeInvoker, ManagerID, ShakePresetDataSO, Execute)

engine::Vector3 ShakeRuntimeData::Offset() const {
    // With a new draw in each frame, the direction stored at the start goes unused.
    return Data.UseRandomSphereEachFrame ? Data.GetRandomVectorValueForTime(CurrentDuration)
                                         : Data.GetCustomVectorValueForTime(CurrentDuration, Vector);
}

void ShakeManager::Shake() {
    ShakeIfFound(UseID ? FindPreset(ShakePresetDataID) : ShakeDataSO);
}

void ShakeManager::Shake(const ShakePresetData& shakeData) {
    // Noted before the activity check, so even an inactive manager becomes the target of
    // ShakeLastManager.
    _lastUsedShakeManager = this;
    if (!GetSceneObject().IsActiveInHierarchy()) return;
    // Must come before the new entry is added, because Stop clears the list. Without it, a stale
    // IsShaking would keep the routine below from starting.
    StopIfCutOff();
    ShakeRuntimeDataList.push_back({shakeData, 0, shakeData.GetVectorValue()});
    // One routine serves all entries; a second would advance each shake twice a frame.
    if (!std::exchange(IsShaking, true)) StartRoutine("ShakeCRT", ShakeCRT());
}

void ShakeManager::Stop() {
    StopRoutine("ShakeCRT");
    IsShaking = false;
    ShakeRuntimeDataList.clear();
    if (TransformToShake) TransformToShake->SetLocalPosition(InitialLocalPosition);
}

void ShakeManager::Shake(std::string_view managerID) {
    if (const auto manager = FindRegistered(managerID)) manager->Shake();
}

void ShakeManager::Shake(std::string_view managerID, const ShakePresetData& shakeData) {
    if (const auto manager = FindRegistered(managerID)) manager->Shake(shakeData);
}

void ShakeManager::Shake(std::string_view managerID, engine::Ref<ShakePresetDataSO> shakeDataSO) {
    if (const auto manager = FindRegistered(managerID)) manager->ShakeIfFound(shakeDataSO);
}

void ShakeManager::Shake(std::string_view managerID, std::string_view shakePresetDataID) {
    Shake(managerID, FindPreset(shakePresetDataID));
}

void ShakeManager::ShakeLastManager(engine::Ref<ShakePresetDataSO> shakeDataSO) {
    if (!_lastUsedShakeManager) _lastUsedShakeManager = engine::FindFirst<ShakeManager>();
    if (_lastUsedShakeManager) _lastUsedShakeManager->ShakeIfFound(shakeDataSO);
}

engine::Ref<ShakeManager> ShakeManager::FindRegistered(std::string_view managerID) {
    const auto entry = _shakeDict->find(managerID);
    return entry == _shakeDict->end() ? nullptr : entry->second;
}

void ShakeManager::WhenEnabled() {
    // Puts the transform back first. Otherwise the offset of an interrupted shake would be taken
    // for the resting position below.
    StopIfCutOff();
    if (!IsShaking) InitialLocalPosition = TransformToShake->LocalPosition();
    if (RegisterToPool) _shakeDict->try_emplace(ID, this);
}

void ShakeManager::WhenDisabled() {
    StopIfCutOff();
    // Searches by manager and not by ID, so an entry goes even if ID has changed since, and
    // another manager's entry under the same ID stays.
    std::erase_if(*_shakeDict, [this](const auto& entry) { return entry.second == this; });
}

void ShakeManager::ShakeIfFound(engine::Ref<ShakePresetDataSO> preset) {
    if (preset) Shake(preset->ShakeData);
}

void ShakeManager::StopIfCutOff() {
    if (IsShaking && !IsRoutineRunning("ShakeCRT")) Stop();
}

engine::Vector3 ShakeManager::AdvanceShakes() {
    engine::Vector3 offset;
    for (ShakeRuntimeData& shake : ShakeRuntimeDataList) {
        // The offset is read before time moves on, so each shake is sampled at 0 first. With a
        // duration of 1 and frames of 0.4 seconds, the samples fall at 0, 0.4 and 0.8, and the
        // entry is dropped when its time reaches 1.2.
        offset += shake.Offset();
        shake.CurrentDuration += engine::Time::Delta();
    }
    std::erase_if(ShakeRuntimeDataList, [](const auto& shake) { return shake.CurrentDuration >= shake.Data.Duration; });
    return offset;
}

engine::Routine ShakeManager::ShakeCRT() {
    while (true) {
        TransformToShake->SetLocalPosition(InitialLocalPosition + AdvanceShakes());
        // The last offset written above is replaced by the resting position in the same frame.
        if (ShakeRuntimeDataList.empty()) co_return Stop();
        co_await engine::NextFrame();
    }
}

void ShakeInvoker::Execute() {
    if (ShakePresetDataSO) {
        ShakeManager::Shake(ManagerID, ShakePresetDataSO);
    } else {
        ShakeManager::Shake(ManagerID);
    }
}

}  // namespace vantric
