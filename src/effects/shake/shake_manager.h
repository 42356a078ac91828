#pragma once

#include "effects/shake/shake_presets.h"

namespace vantric {

/// One running shake.
struct ShakeRuntimeData {
    ShakePresetData Data;
    /// Seconds so far.
    float CurrentDuration = 0;
    /// The direction drawn at its start.
    engine::Vector3 Vector;

    engine::Vector3 Offset() const;

    ENGINE_STRUCT(ShakeRuntimeData)
};

/// Shakes a transform around its resting local position. Shakes that overlap add up.
/// Asking for a manager or a preset that does not exist does nothing, and neither does shaking an inactive object.
class ShakeManager : public engine::Component {
public:
    engine::Ref<engine::Transform> TransformToShake;
    /// While enabled, answers to `ID`, unless another manager had that first.
    bool RegisterToPool = false;
    std::string ID;
    /// Whether the own preset is `ShakePresetDataID` or `ShakeDataSO`.
    bool UseID = true;
    std::string ShakePresetDataID;
    engine::Ref<ShakePresetDataSO> ShakeDataSO;
    /// The resting position, taken at each enabling.
    engine::Vector3 InitialLocalPosition;
    bool IsShaking = false;
    std::vector<ShakeRuntimeData> ShakeRuntimeDataList;

    /// With the own preset.
    void Shake();
    void Shake(const ShakePresetData& shakeData);
    /// Ends all shakes and puts the transform back.
    void Stop();

    static void Shake(std::string_view managerID);
    static void Shake(std::string_view managerID, const ShakePresetData& shakeData);
    static void Shake(std::string_view managerID, engine::Ref<ShakePresetDataSO> shakeDataSO);
    static void Shake(std::string_view managerID, std::string_view shakePresetDataID);
    /// The manager that shook last, else any in the scene.
    static void ShakeLastManager(engine::Ref<ShakePresetDataSO> shakeDataSO);

private:
    static engine::Ref<ShakeManager> FindRegistered(std::string_view managerID);

    void WhenEnabled() override;
    void WhenDisabled() override;
    void ShakeIfFound(engine::Ref<ShakePresetDataSO> preset);
    /// Tidies up after a deactivation that ended the routine in the middle of a shake.
    void StopIfCutOff();
    engine::Vector3 AdvanceShakes();
    engine::Routine ShakeCRT();

    static inline engine::PerWorld<std::map<std::string, engine::Ref<ShakeManager>, std::less<>>> _shakeDict;
    static inline engine::Ref<ShakeManager> _lastUsedShakeManager;

    ENGINE_CLASS(ShakeManager, engine::Component)
};

/// Lets the scene's wiring shake a manager by its ID.
class ShakeInvoker : public engine::Component {
public:
    std::string ManagerID;
    /// Left empty, the manager's own preset is used.
    engine::Ref<vantric::ShakePresetDataSO> ShakePresetDataSO;

    void Execute();

    ENGINE_CLASS(ShakeInvoker, engine::Component)
};

}  // namespace vantric
