/*
 * Compiles a controller into the form that players run, checking it on the way, so that playing
 * needs no lookup by name. Parameters are gathered first, then each layer: its states with copies
 * of their clips' keys and events, and last its transitions, which are filed under the states they
 * lead out of. Tracks refer to one list of channels for the whole controller, which grows as clips
 * are read. A name that leads nowhere or a malformed condition ends the work with a DataError.
 */
#include "engine/animation/internal/controller_plan.h"

#include "engine/reflect/text.h"

namespace engine {
namespace {

template <class Item, class NameOfItem>
std::optional<size_t> IndexOfNamed(const std::vector<Item>& items, std::string_view name, NameOfItem nameOf) {
    const auto found = std::ranges::find(items, name, nameOf);
    return found == items.end() ? std::nullopt : std::optional<size_t>(found - items.begin());
}

size_t RequireState(const ControllerPlan::Layer& layer, std::string_view name) {
    const auto index = layer.FindState(name);
    if (!index) throw DataError(Format("there is no state {0}", Quoted(name)));
    return *index;
}

}  // namespace

ControllerPlan::ControllerPlan(const AnimatorController& controller) {
    // Parameters must be complete before the layers, whose states and conditions look them up. A
    // parameter's index here is also its index among the player's values.
    for (const auto& [name, parameter] : controller.Parameters) Parameters.push_back({name, parameter});
    for (const AnimatorLayer& layer : controller.Layers) {
        // The size is still the index of the layer being planned, since a layer is added only when
        // it is finished.
        ReadWithin(Format("Layers[{0}]", Layers.size()), [&] { Layers.push_back(PlanLayer(layer)); });
    }
}

std::optional<size_t> ControllerPlan::FindParameter(std::string_view name) const {
    return IndexOfNamed(Parameters, name, &Parameter::Name);
}

std::optional<size_t> ControllerPlan::Layer::FindState(std::string_view name) const {
    return IndexOfNamed(States, name, [](const State& state) { return std::string_view(state.Data.Name); });
}

ControllerPlan::Layer ControllerPlan::PlanLayer(const AnimatorLayer& data) {
    if (data.States.empty()) throw DataError("a layer needs a state");
    Layer layer{Clamp01(data.Weight), data.Additive, {}};
    for (const AnimatorState& state : data.States) {
        if (layer.FindState(state.Name)) throw DataError(Format("there are two states {0}", Quoted(state.Name)));
        layer.States.push_back(PlanState(state));
    }
    // Transitions wait until every state is in, because they name states that may come later in
    // the list.
    for (const AnimatorTransition& transition : data.Transitions) AddTransition(layer, transition);
    return layer;
}

ControllerPlan::State ControllerPlan::PlanState(const AnimatorState& data) {
    State state;
    state.Data = data;
    if (!data.SpeedParameter.empty()) state.SpeedParameter = RequireParameter(data.SpeedParameter);
    if (const AnimationClip* clip = data.Clip.Get()) {
        // Otherwise the length stays 1. It must never be 0, as the layer player divides by it.
        if (clip->Length > 0) state.Length = clip->Length;
        state.Loops = clip->Loop;
        state.Events = clip->Events;
        for (const auto& [path, track] : clip->Tracks) AddTracks(state, path, track);
    }
    return state;
}

void ControllerPlan::AddTracks(State& state, const std::string& path, const AnimationTrack& track) {
    using enum Channel::Kind;
    const auto add = [&](Channel::Kind property, const Keyframes& keys, const std::string& shape = {}) {
        if (keys.IsEmpty()) return;
        const Interpolation blend = property == Active ? Interpolation::Step : track.Keys;
        state.Tracks.push_back({ChannelIndex({path, property, shape}), property, keys, blend, track.Absolute});
    };
    add(Position, track.Position);
    add(Rotation, track.Rotation);
    add(Scale, track.Scale);
    add(Active, track.Active);
    for (const auto& [shape, keys] : track.BlendShapes) add(BlendShape, keys, shape);
}

size_t ControllerPlan::ChannelIndex(const Channel& channel) {
    // If nothing matches, the search ends at the size of the list, which is the very index that
    // the appended channel gets. Two clips that turn the same part thus share a channel.
    const size_t index = std::ranges::find(Channels, channel) - Channels.begin();
    if (index == Channels.size()) Channels.push_back(channel);
    return index;
}

void ControllerPlan::AddTransition(Layer& layer, const AnimatorTransition& data) const {
    Transition transition{RequireState(layer, data.To), {}, {}, data.Duration};
    for (const std::string& text : data.When) transition.Conditions.push_back(ParseCondition(text));
    // With no condition the state plays to its end first; with conditions alone there is no wait.
    // An exit time in the data, 0 included, overrides both, and the default of -1 counts as left
    // out.
    if (data.When.empty()) transition.ExitTime = 1;
    if (data.ExitTime >= 0) transition.ExitTime = data.ExitTime;

    if (!data.From.empty()) {
        // Exits keep the order of the data, also between transitions from one state and from any,
        // and that order decides which is taken.
        layer.States[RequireState(layer, data.From)].Exits.push_back(transition);
        return;
    }
    // A lasting condition would restart its own state in every frame.
    const bool mayRestart = std::ranges::any_of(transition.Conditions, &Condition::IsTrigger);
    for (size_t from = 0; from < layer.States.size(); ++from) {
        if (from != transition.To || mayRestart) layer.States[from].Exits.push_back(transition);
    }
}

ControllerPlan::Condition ControllerPlan::ParseCondition(std::string_view text) const {
    // Without a sign the text is a bare name. Note that "!=" is still found here, by its "=".
    const size_t signEnd = text.find_last_of("<=>");
    if (signEnd == std::string_view::npos) {
        const bool isNegated = text.starts_with('!');
        const size_t parameter = RequireParameter(text.substr(isNegated ? 1 : 0));
        // "Moving" accepts whatever is less or greater than 0, "!Moving" only 0 itself. Only the
        // plain form uses a trigger up; "!Hit" just looks at it.
        return {parameter, 0, !isNegated, isNegated, !isNegated, !isNegated && Parameters[parameter].Data.IsTrigger};
    }

    const size_t signStart = text.find_first_of("!<=>");
    // The sign runs from the first sign character to the last, so "Speed >= 2" gives ">=". In
    // "!Speed > 1" it would be "!Speed >", which matches none of the signs below and is refused.
    const std::string_view sign = text.substr(signStart, signEnd + 1 - signStart);
    const bool isLess = sign == "<" || sign == "<=" || sign == "!=";
    const bool isEqual = sign == "==" || sign == "<=" || sign == ">=";
    const bool isGreater = sign == ">" || sign == ">=" || sign == "!=";
    const std::optional<float> operand = TryParseFloat(text.substr(signEnd + 1));
    if (!operand || !(isLess || isEqual || isGreater)) throw DataError(Format("{0} is no condition", Quoted(text)));
    return {RequireParameter(Trim(text.substr(0, signStart))), *operand, isLess, isEqual, isGreater};
}

size_t ControllerPlan::RequireParameter(std::string_view name) const {
    const auto index = FindParameter(name);
    if (!index) throw DataError(Format("there is no parameter {0}", Quoted(name)));
    return *index;
}

}  // namespace engine
