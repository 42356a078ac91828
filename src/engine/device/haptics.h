#pragma once

#include <span>

#include "engine/reflect/describe.h"

namespace engine {

enum class HapticKind {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};
ENGINE_ENUM(HapticKind, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact,
            SoftImpact, None)

/// One rhythm, in the notation of each kind of phone.
struct HapticPattern {
    std::string IosJson;
    /// In milliseconds.
    std::vector<int64_t> AndroidTimings;
    std::vector<int> AndroidAmplitudes;
    /// The step from which it repeats; -1 plays it once.
    int RepeatIndex = -1;
};

/// Something that the game asked of the vibration motor.
struct HapticRequest {
    enum class Form { Vibration, Single, Pattern, Continuous, StopContinuous };

    Form Asked = Form::Vibration;
    /// For a pattern or a continuous haptic, what a device without those plays in its place.
    HapticKind Kind = HapticKind::None;
    HapticPattern Pattern;
    float Intensity = 0;
    float Sharpness = 0;
    float Seconds = 0;
};

/// The device's vibration motor. A desktop has none, and records what was asked.
class Haptics {
public:
    /// The device's plain buzz.
    static void Vibrate();
    static void Play(HapticKind kind);
    static void PlayPattern(HapticPattern pattern, HapticKind fallback);
    static void StartContinuous(float intensity, float sharpness, float seconds, HapticKind fallback);
    static void StopContinuous();

    /// The latest few hundred requests, oldest first.
    static std::span<const HapticRequest> Recorded();
};

}  // namespace engine
