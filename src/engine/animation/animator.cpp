/*
 * Turns the calls that game code makes on an animator into calls on its ControllerPlayer, which
 * holds the run itself: parameters, layers and pose. The first call that needs a player makes one,
 * and a change of controller drops it along with all that was set on it. While enabled, an
 * animator stands in the list that the Animation phase walks. Parameters of every kind go through
 * one pair of methods as doubles, a bool being 0 or 1 and a set trigger 1.
 */
#include "engine/animation/animator.h"

#include "engine/animation/internal/controller_player.h"
#include "engine/scene/internal/running_list.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// Advances the running animators once a frame.
class Animators : public System {
public:
    RunningList<Animator> Running;

    void Run(Phase phase) override {
        if (phase != Phase::Animation) return;
        Running.ForEach("Animation", [seconds = Time::Delta()](Animator& animator) { animator.Advance(seconds); });
    }
};

}  // namespace

ENGINE_DESCRIBE(Animator, ENGINE_STORED(Controller, _controller), Speed, SetBool, SetInteger, SetFloat, SetTrigger,
                ResetTrigger, GetBool, GetInteger, GetFloat, ENGINE_OVERLOAD(Play, std::string),
                ENGINE_OVERLOAD(Play, std::string, int), ENGINE_OVERLOAD(Play, std::string, int, float),
                ENGINE_OVERLOAD(CrossFade, std::string, float), CrossFade, ENGINE_OVERLOAD(CurrentStateName),
                CurrentStateName, ENGINE_OVERLOAD(IsInTransition), IsInTransition, ENGINE_OVERLOAD(LayerWeight, int),
                SetLayerWeight, Advance)

void Animator::SetController(Ref<AnimatorController> controller) {
    _controller = controller;
    // The field is emptied first, so the next call that needs a player builds one for the new
    // controller.
    if (const auto previous = std::exchange(_player, nullptr)) previous->ReturnToRest();
}

void Animator::Play(std::string_view state) {
    const auto address = Player().FindState(state, -1);
    // A state that is fading out, or one without a loop that has reached its end, starts again
    // from 0.
    if (address && !address->Layer->IsPlaying(*address->State)) address->Layer->Enter(*address->State, 0, 0);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    CrossFade(state, 0, layer, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer, float normalizedTime) {
    const auto address = Player().FindState(state, layer);
    if (!address) return;
    // Read before Enter, which makes the new state the current one. A duration of 0.25 out of a
    // state of 2 seconds gives a fade of 0.5 seconds.
    const float seconds = normalizedDuration * address->Layer->CurrentState().Length;
    address->Layer->Enter(*address->State, std::isfinite(normalizedTime) ? normalizedTime : 0, seconds);
}

AnimatorStateInfo Animator::CurrentState(int layer) {
    const LayerPlayer* found = Player().FindLayer(layer);
    return found ? found->CurrentState() : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) {
    const LayerPlayer* found = Player().FindLayer(layer);
    return found && found->IsFading();
}

float Animator::LayerWeight(int layer) {
    const LayerPlayer* found = Player().FindLayer(layer);
    return found ? found->Weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (LayerPlayer* found = Player().FindLayer(layer)) found->Weight = Clamp01(weight);
}

void Animator::Advance(float seconds) {
    // The product is checked because either factor can spoil it, and a NaN would stay in the
    // playback times from then on.
    if (!std::isfinite(seconds * Speed)) throw Error("an animation step that is not finite was refused");
    Player();
    // A behaviour called during this step may set another controller, which empties the field; the
    // copy keeps the player alive until its Advance returns.
    const auto player = _player;
    player->Advance(seconds * Speed);
}

void Animator::WhenEnabled() {
    GetSystem<Animators>().Running.Add(*this);
}

void Animator::WhenDisabled() {
    GetSystem<Animators>().Running.Remove(*this);
    // Restart keeps the rig, so the rest pose is not taken again from parts that stand in
    // mid-motion.
    if (_player && !GetSceneObject().IsActiveInHierarchy()) _player->Restart();
}

void Animator::SetParameter(std::string_view name, double value) {
    if (!std::isfinite(value)) throw Error("a parameter value that is not finite was refused");
    if (double* parameter = Player().FindParameter(name)) *parameter = value;
}

double Animator::GetParameter(std::string_view name) {
    const double* parameter = Player().FindParameter(name);
    return parameter ? *parameter : 0;
}

ControllerPlayer& Animator::Player() {
    if (!_player) {
        // Without a plan an empty one stands in: lookups then find nothing, and the callers fall
        // back to their defaults.
        const auto plan = _controller ? _controller->_plan : nullptr;
        _player = std::make_shared<ControllerPlayer>(*this, plan ? plan : std::make_shared<const ControllerPlan>());
    }
    return *_player;
}

}  // namespace engine
