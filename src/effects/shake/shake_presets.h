#pragma once

#include <map>

#include "core/services/singleton_mono.h"

namespace vantric {

/// How one shake goes. Both curves run over 0..1 of the duration.
struct ShakePresetData {
    std::string ID;
    float Duration = 1;
    float AmplitudeScale = 1;
    engine::Curve AmplitudeCurve = engine::Curve::EaseInOut(0, 1, 1, 0);
    /// 1 for each local axis that shakes, else 0.
    engine::Vector3 Axes = engine::Vector3::One;
    /// The phase of the swing: a fall from 1 to 0 makes `FrequencyBase` full swings.
    engine::Curve FrequencyCurve = engine::Curve::EaseInOut(0, 1, 1, 0);
    float FrequencyBase = 1;
    /// Draws a direction in every frame, not once.
    bool UseRandomSphereEachFrame = false;

    /// The signed distance from rest after so many seconds.
    float GetValueForTime(float time) const;
    /// The one axis that shakes, or a random point in the unit disc or ball of two or three.
    engine::Vector3 GetVectorValue() const;
    engine::Vector3 GetRandomVectorValueForTime(float time) const { return GetVectorValue() * GetValueForTime(time); }
    engine::Vector3 GetCustomVectorValueForTime(float time, engine::Vector3 v) const {
        return v * GetValueForTime(time);
    }

    ENGINE_STRUCT(ShakePresetData)
};

/// A preset with a file of its own.
class ShakePresetDataSO : public engine::Asset {
public:
    ShakePresetData ShakeData;

    ENGINE_CLASS(ShakePresetDataSO, engine::Asset)
};

/// The presets that can be asked for by ID.
class ShakePresetDataManagerSO : public engine::Asset {
public:
    std::vector<engine::Ref<ShakePresetDataSO>> ShakePresetDataSOList;
    std::map<std::string, engine::Ref<ShakePresetDataSO>, std::less<>> Dict;

    /// Builds `Dict` anew. Of two presets with one ID, the first counts.
    void Initialize();

    ENGINE_CLASS(ShakePresetDataManagerSO, engine::Asset)
};

/// Gives a scene its presets by ID.
class ShakeRuntimeManager : public SingletonMono<ShakeRuntimeManager> {
public:
    engine::Ref<ShakePresetDataManagerSO> DataManager;

    /// Brings the table of presets up to date at each call.
    static engine::Ref<ShakeRuntimeManager> Instance();

    /// Empty when there is none.
    engine::Ref<ShakePresetDataSO> GetShakePresetByID(std::string_view id) const;

    ENGINE_CLASS(ShakeRuntimeManager, engine::Component)
};

}  // namespace vantric
