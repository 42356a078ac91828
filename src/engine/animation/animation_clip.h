#pragma once

#include "engine/scene/asset.h"

namespace engine {

/// How a track gets from key to key. A smooth track flows through its keys and never overshoots one.
enum class Interpolation { Smooth, Linear, Step };
ENGINE_ENUM(Interpolation, Smooth, Linear, Step)

/// Up to three numbers over time. In data a key is `[seconds, x, y, z]`, or `[seconds, value]` for all three alike.
class Keyframes {
public:
    /// A value at a time, with the slope at which a smooth track passes it.
    struct Key {
        float Time = 0;
        Vector3 Value;
        Vector3 Slope;
    };

    Keyframes() = default;
    explicit Keyframes(std::vector<Key> keys);

    /// In order of time.
    const std::vector<Key>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }

    /// Works out the slopes. The ends are flat, unless `isLooping` and the last key leads back into the first.
    void Smooth(bool isLooping);
    /// The end values hold outside the keys. There must be a key.
    Vector3 Evaluate(float seconds, Interpolation interpolation) const;

private:
    std::vector<Key> _keys;
};

ENGINE_PLAIN_CODEC(Keyframes, List);

/// What a clip does to one part of a model.
struct AnimationTrack {
    Keyframes Position;
    /// Euler degrees, blended as numbers: a key may be several turns from the last.
    Keyframes Rotation;
    Keyframes Scale;
    /// Switches the part on and off, always in steps.
    Keyframes Active;
    /// Weights, by the name of the shape.
    std::map<std::string, Keyframes> BlendShapes;
    /// Whether the keys are the local pose itself. Otherwise they move, turn and scale the part's rest pose.
    bool Absolute = false;
    Interpolation Keys = Interpolation::Smooth;

    ENGINE_STRUCT(AnimationTrack)
};

/// Calls an operation on the components of the animator's object. In data: `[seconds, "Operation", argument]`,
/// the argument being optional.
struct AnimationEvent {
    float Time = 0;
    std::string Operation;
    Value Argument;
};

ENGINE_PLAIN_CODEC(AnimationEvent, List);

/// One motion of a model.
class AnimationClip : public Asset {
public:
    /// In seconds. Left out, it is the time of the last key or event, or else 1.
    float Length = 0;
    bool Loop = false;
    /// By the part's path from the animator, such as "Body/Arm"; "." is the animator's own object.
    std::map<std::string, AnimationTrack> Tracks;
    std::vector<AnimationEvent> Events;

    void AfterLoad() override;

    ENGINE_CLASS(AnimationClip, Asset)
};

}  // namespace engine
