#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/internal/layer_player.h"

namespace engine {

/// One animator's run of one controller: its parameters, its layers and the parts that they move.
class ControllerPlayer {
public:
    /// A state, and the layer that can play it.
    struct StateAddress {
        LayerPlayer* Layer;
        const ControllerPlan::State* State;
    };

    ControllerPlayer(Animator& owner, std::shared_ptr<const ControllerPlan> plan);
    ControllerPlayer(const ControllerPlayer&) = delete;
    ControllerPlayer& operator=(const ControllerPlayer&) = delete;

    // Each of these warns, once, of what is not there.
    double* FindParameter(std::string_view name);
    LayerPlayer* FindLayer(int index);
    /// A negative layer is the first that has the state.
    std::optional<StateAddress> FindState(std::string_view name, int layer);

    void Restart();
    void Advance(float seconds);
    void ReturnToRest();

private:
    void PlacePose();
    void DeliverNotices();
    void Deliver(const AnimationNotice& notice);
    void WarnOfMissing(std::string_view what, std::string_view name);

    Ref<Animator> _owner;
    std::shared_ptr<const ControllerPlan> _plan;
    std::vector<double> _parameters;
    std::vector<AnimationNotice> _notices;
    std::vector<LayerPlayer> _layers;
    /// Made for the first pose, so that the game can finish the model until then.
    std::optional<Rig> _rig;
    Pose _pose;
    std::vector<std::string> _missingNames;
};

}  // namespace engine
