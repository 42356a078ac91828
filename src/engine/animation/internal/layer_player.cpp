/*
 * Plays one layer as a pile of playbacks, the oldest first and the current state last. Enter puts
 * a state on top, and whatever lies under a fully faded-in playback is dropped, so the first one
 * always counts in full and the later ones are still fading in. A step moves the times on, notes
 * events, clears the pile and then looks for a transition; Mix afterwards turns the pile into a
 * pose. Restart must come before all else, since the other methods rely on a current playback.
 */
#include "engine/animation/internal/layer_player.h"

namespace engine {
namespace {

/// Cross-fades that interrupt each other pile up to this many states; then the oldest is cut off.
constexpr size_t MostPlaybacks = 4;

/// Whether the way from `from` up to, but without, `to` holds that moment of the state.
bool Passes(const ControllerPlan::State& state, double from, double to, double moment) {
    // Moves the moment on by whole rounds to the first one not before `from`: with 0.25, a step
    // from 1.9 to 2.3 tests 2.25. It is never moved back, so an exit time of 1 is not due at the
    // very start.
    if (state.Loops) moment += std::max(0.0, std::ceil(from - moment));
    // The end is left out because the next step begins with it; a moment on the border is met
    // once.
    return from <= moment && moment < to;
}

bool IsExitDue(const ControllerPlan::State& state, double from, double to, float exitTime) {
    // In a loop, an exit time up to 1 is due only in the step that passes it, once a round.
    // Otherwise it stays due once reached, so a condition may come true later; 2.5 waits for two
    // and a half rounds.
    return state.Loops && exitTime <= 1 ? Passes(state, from, to, exitTime) : to >= exitTime;
}

}  // namespace

LayerPlayer::LayerPlayer(const ControllerPlan::Layer& plan, int index, std::vector<AnimationNotice>& notices)
    : _plan(plan), _index(index), _notices(notices) {
    _playbacks.reserve(MostPlaybacks);
    for (const ControllerPlan::State& state : plan.States) {
        CopyRemapped(state.Data.Behaviours, _behaviours.emplace_back(), Remap());
    }
}

bool LayerPlayer::IsPlaying(const ControllerPlan::State& state) const {
    return _playbacks.back().State == &state && (state.Loops || _playbacks.back().Time < 1);
}

void LayerPlayer::Restart() {
    Weight = _plan.Weight;
    // Nothing is noted as left here, unlike when a state fades out.
    _playbacks.clear();
    Enter(_plan.States.front(), 0, 0);
}

void LayerPlayer::Enter(const ControllerPlan::State& state, float normalizedTime, float fadeSeconds) {
    // Written this way round so that NaN counts as a cut too. A playback that is fading therefore
    // has a fade time above 0, by which Advance can divide.
    const bool isCut = !(fadeSeconds > 0);
    if (_playbacks.size() == MostPlaybacks) {
        // Declaring the second playback fully visible hides the oldest, which makes room for the
        // new one.
        _playbacks[1].Fade = 1;
        DropFadedOut();
    }
    _playbacks.push_back({&state, normalizedTime, isCut ? 1.0f : 0.0f, fadeSeconds});
    DropFadedOut();
    NoteBehaviours(AnimationNotice::Kind::Entered, _playbacks.back());
}

void LayerPlayer::Advance(float seconds, std::span<double> parameters) {
    // Taken before the times move, so that events and exits see the whole stretch that this step
    // covers.
    const double previousTime = _playbacks.back().Time;
    for (Playback& playback : _playbacks) {
        const ControllerPlan::State& state = *playback.State;
        const double speed = state.Data.Speed * (state.SpeedParameter ? parameters[*state.SpeedParameter] : 1);
        playback.Time += seconds * speed / state.Length;
        // A fade goes forward even when the animator runs backwards, and the state's own speed
        // does not touch it.
        if (playback.Fade < 1) playback.Fade += std::abs(seconds) / playback.FadeSeconds;
    }
    // Events come before the transition, so those passed in a state's last step still count. A
    // layer without weight skips its events but still changes states.
    if (Weight > 0) NoteEvents(previousTime);
    DropFadedOut();
    TakeTransition(previousTime, parameters);
}

void LayerPlayer::Mix(Rig& rig, Pose& pose) {
    if (Weight == 0) return;
    if (Weight == 1 && !IsFading()) return Sample(_playbacks.front(), rig, pose);

    // Each playback is sampled on its own copy of the pose below, so that relative tracks do not
    // build on a state that is fading out. The layer's weight is applied last, to the finished
    // mix.
    _mixed = pose;
    Sample(_playbacks.front(), rig, _mixed);
    for (const Playback& playback : std::span(_playbacks).subspan(1)) {
        _fadingIn = pose;
        Sample(playback, rig, _fadingIn);
        rig.Blend(_mixed, _fadingIn, playback.Fade);
    }
    rig.Blend(pose, _mixed, Weight);
}

AnimatorStateInfo LayerPlayer::InfoOf(const Playback& playback) const {
    return {playback.State->Data.Name, _index, static_cast<float>(playback.Time), playback.State->Length};
}

void LayerPlayer::NoteBehaviours(AnimationNotice::Kind what, const Playback& playback) {
    // The state's index is worked out from its address, so a playback must point into this layer's
    // own plan.
    for (const auto& behaviour : _behaviours[playback.State - _plan.States.data()]) {
        if (behaviour) _notices.push_back({what, InfoOf(playback), behaviour.get()});
    }
}

void LayerPlayer::NoteEvents(double previousTime) {
    const Playback& current = _playbacks.back();
    for (const AnimationEvent& event : current.State->Events) {
        // Event times are in seconds and playback times in lengths: second 1 of a 4-second clip is
        // 0.25.
        if (Passes(*current.State, previousTime, current.Time, event.Time / current.State->Length)) {
            _notices.push_back({AnimationNotice::Kind::Event, InfoOf(current), nullptr, &event});
        }
    }
}

void LayerPlayer::DropFadedOut() {
    // Searches from the newest down for one that is fully faded in. With fades of 1, 1.1 and 0.4
    // it stops at the second, and the first is left.
    auto firstSeen = _playbacks.end() - 1;
    while (firstSeen != _playbacks.begin() && firstSeen->Fade < 1) --firstSeen;
    for (const Playback& hidden : std::span(_playbacks.begin(), firstSeen)) {
        NoteBehaviours(AnimationNotice::Kind::Left, hidden);
    }
    _playbacks.erase(_playbacks.begin(), firstSeen);
}

void LayerPlayer::TakeTransition(double previousTime, std::span<double> parameters) {
    const Playback& current = _playbacks.back();
    const auto holds = [&](const auto& condition) { return condition.Holds(parameters[condition.Parameter]); };
    for (const ControllerPlan::Transition& exit : current.State->Exits) {
        if (exit.ExitTime && !IsExitDue(*current.State, previousTime, current.Time, *exit.ExitTime)) continue;
        if (!std::ranges::all_of(exit.Conditions, holds)) continue;
        // Triggers are used up only once the whole transition applies; one that still waits for
        // its exit time leaves them set.
        for (const ControllerPlan::Condition& condition : exit.Conditions) {
            if (condition.IsTrigger) parameters[condition.Parameter] = 0;
        }
        // Ends the search, so a layer takes at most one transition in a step.
        return Enter(_plan.States[exit.To], 0, exit.Duration);
    }
}

void LayerPlayer::Sample(const Playback& playback, Rig& rig, Pose& pose) const {
    const ControllerPlan::State& state = *playback.State;
    // A loop keeps the fraction, also when running backwards: 2.25 gives 0.25 and -0.25 gives
    // 0.75. Other states hold their first or last moment.
    const double time = state.Loops ? playback.Time - std::floor(playback.Time) : std::clamp(playback.Time, 0.0, 1.0);
    rig.Sample(state, static_cast<float>(time) * state.Length, _plan.IsAdditive, pose);
}

}  // namespace engine
