/*
 * Runs one controller for one animator. A step moves the layers on, lays their poses over the rest
 * pose in order, applies the result and only then tells behaviours and events, so that these meet
 * the finished pose. The layers write what they have to tell into a queue that this player owns
 * and empties.
 */
#include "engine/animation/internal/controller_player.h"

#include "engine/reflect/text.h"
#include "engine/scene/log.h"

namespace engine {

ControllerPlayer::ControllerPlayer(Animator& owner, std::shared_ptr<const ControllerPlan> plan)
    : _owner(owner), _plan(std::move(plan)) {
    for (const ControllerPlan::Layer& layer : _plan->Layers) {
        // Each layer keeps references to its plan and to the queue, so both must outlive it. The
        // list does not grow after this, which keeps pointers from FindLayer good for the player's
        // life.
        _layers.emplace_back(layer, static_cast<int>(_layers.size()), _notices);
    }
    // Gives every layer its first playback, without which a layer cannot be asked or advanced.
    Restart();
}

double* ControllerPlayer::FindParameter(std::string_view name) {
    if (const auto index = _plan->FindParameter(name)) return &_parameters[*index];
    WarnOfMissing("parameter", name);
    return nullptr;
}

LayerPlayer* ControllerPlayer::FindLayer(int index) {
    if (index >= 0 && index < std::ssize(_layers)) return &_layers[index];
    WarnOfMissing("layer", ToText(index));
    return nullptr;
}

std::optional<ControllerPlayer::StateAddress> ControllerPlayer::FindState(std::string_view name, int layer) {
    for (int i = 0; i < std::ssize(_layers); ++i) {
        if (layer >= 0 && layer != i) continue;
        const ControllerPlan::Layer& plan = _layers[i].Plan();
        if (const auto state = plan.FindState(name)) return StateAddress{&_layers[i], &plan.States[*state]};
    }
    WarnOfMissing("state", name);
    return std::nullopt;
}

void ControllerPlayer::Restart() {
    // Cleared before the layers restart, because they queue the entering of their first states, to
    // be told in the next step.
    _notices.clear();
    _parameters.clear();
    for (const ControllerPlan::Parameter& parameter : _plan->Parameters) _parameters.push_back(parameter.Data.Initial);
    for (LayerPlayer& layer : _layers) layer.Restart();
}

void ControllerPlayer::Advance(float seconds) {
    // The layers share the parameters, so a trigger that one layer uses is already off for those
    // after it.
    for (LayerPlayer& layer : _layers) layer.Advance(seconds, _parameters);
    PlacePose();
    DeliverNotices();
}

void ControllerPlayer::ReturnToRest() {
    // Without a rig no pose was ever placed, so there is nothing to undo.
    if (_rig) _rig->Apply(_rig->Rest());
}

void ControllerPlayer::PlacePose() {
    if (!_rig) _rig.emplace(_plan->Channels, _owner->GetTransform());
    // Starting from rest in each step brings a channel back once no state moves it any more.
    _pose = _rig->Rest();
    for (LayerPlayer& layer : _layers) layer.Mix(*_rig, _pose);
    _rig->Apply(_pose);
}

void ControllerPlayer::DeliverNotices() {
    // What the receivers cause waits for the next frame, so that two states cannot call each other for ever.
    for (size_t due = _notices.size(); due > 0 && !_notices.empty() && _owner; --due) {
        // Copied and removed before the call, since the receiver may change the queue, for
        // instance by deactivating the object, which restarts the player.
        const AnimationNotice notice = _notices.front();
        _notices.erase(_notices.begin());
        Guarded(_owner.Get(), "A state behaviour", [&] { Deliver(notice); });
    }
}

void ControllerPlayer::Deliver(const AnimationNotice& notice) {
    switch (notice.What) {
        case AnimationNotice::Kind::Entered: return notice.Behaviour->WhenStateEntered(*_owner, notice.State);
        case AnimationNotice::Kind::Left: return notice.Behaviour->WhenStateLeft(*_owner, notice.State);
        case AnimationNotice::Kind::Event: _owner->SendMessage(notice.Event->Operation, notice.Event->Argument);
    }
}

void ControllerPlayer::WarnOfMissing(std::string_view what, std::string_view name) {
    if (std::ranges::find(_missingNames, name) != _missingNames.end()) return;
    _missingNames.emplace_back(name);
    Log::Warning(Format("The animator has no {0} {1}", what, Quoted(name)), _owner.Get());
}

}  // namespace engine
