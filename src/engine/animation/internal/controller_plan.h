#pragma once

#include <optional>

#include "engine/animation/animator_controller.h"

namespace engine {

/// One property of one part that some clip of a controller animates.
struct Channel {
    enum class Kind { Position, Rotation, Scale, Active, BlendShape };

    std::string Path;
    Kind Property = Kind::Position;
    std::string Shape;

    bool operator==(const Channel&) const = default;
};

/// A controller with its names turned into indices and its keys gathered. It never changes, and animators share it.
struct ControllerPlan {
    /// A name and a first value.
    struct Parameter {
        std::string Name;
        AnimatorParameter Data;
    };

    /// The keys that a state has for a channel.
    struct Track {
        size_t Channel = 0;
        Channel::Kind Property = Channel::Kind::Position;
        Keyframes Keys;
        Interpolation Blend = Interpolation::Smooth;
        bool IsAbsolute = false;
    };

    /// Holds when the parameter stands to `Operand` in one of the accepted ways.
    struct Condition {
        size_t Parameter = 0;
        double Operand = 0;
        bool AcceptsLess = false;
        bool AcceptsEqual = false;
        bool AcceptsGreater = false;
        bool IsTrigger = false;

        bool Holds(double value) const {
            return value < Operand ? AcceptsLess : value > Operand ? AcceptsGreater : AcceptsEqual;
        }
    };

    /// A way out of a state.
    struct Transition {
        size_t To = 0;
        std::vector<Condition> Conditions;
        std::optional<float> ExitTime;
        float Duration = 0;
    };

    /// A state, with its clip and every transition that leads out of it.
    struct State {
        AnimatorState Data;
        float Length = 1;
        bool Loops = false;
        std::optional<size_t> SpeedParameter;
        std::vector<Track> Tracks;
        std::vector<AnimationEvent> Events;
        std::vector<Transition> Exits;
    };

    /// It has at least one state.
    struct Layer {
        float Weight = 1;
        bool IsAdditive = false;
        std::vector<State> States;

        std::optional<size_t> FindState(std::string_view name) const;
    };

    ControllerPlan() = default;
    /// Throws a DataError for a name or a condition that makes no sense.
    explicit ControllerPlan(const AnimatorController& controller);

    std::optional<size_t> FindParameter(std::string_view name) const;

    std::vector<Parameter> Parameters;
    std::vector<Channel> Channels;
    std::vector<Layer> Layers;

private:
    Layer PlanLayer(const AnimatorLayer& data);
    State PlanState(const AnimatorState& data);
    void AddTracks(State& state, const std::string& path, const AnimationTrack& track);
    size_t ChannelIndex(const Channel& channel);
    void AddTransition(Layer& layer, const AnimatorTransition& data) const;
    Condition ParseCondition(std::string_view text) const;
    size_t RequireParameter(std::string_view name) const;
};

}  // namespace engine
