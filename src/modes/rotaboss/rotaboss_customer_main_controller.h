#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "effects/animation/simple_animation_controller.h"
#include "modes/rotaboss/rotaboss_customer_controller.h"
#include "modes/rotaboss/rotaboss_level_data.h"

namespace vantric {

/// Lets customers in at the times of the level's timetable and loses the level when too many leave unsatisfied.
class RotaBossCustomerMainController : public GameplayBehaviourBase {
public:
    int CurrentUnsatisfiedCustomerCount() const { return _currentUnsatisfiedCustomerCount; }
    const std::vector<engine::Ref<RotaBossCustomerController>>& Customers() const { return _customerList; }

    void Setup() override;
    void Stop() override;
    void Unsetup(bool isQuittingGameplay) override;

private:
    void Track(engine::Ref<RotaBossCustomerController> customer);
    void OnCustomerRequested(CustomerData entry);
    void OnUnsatified();
    void StopAllCustomers();

    engine::Ref<engine::SceneObject> _customerTemplate;
    int _unsatisfiedCustomerCountToGameOver = 3;
    int _currentUnsatisfiedCustomerCount = 0;
    std::vector<engine::Ref<RotaBossCustomerController>> _customerList;

    ENGINE_CLASS(RotaBossCustomerMainController, GameplayBehaviourBase)
};

/// Plays the customer's animator state for each of its states.
class RotaBossCustomerAnimationController : public engine::Component {
private:
    void WhenCreated() override;
    void OnStateChanged(RotaBossCustomerController::StateType state);

    engine::Ref<RotaBossCustomerController> _customerController;
    engine::Ref<SimpleAnimationController> _animationController;

    ENGINE_CLASS(RotaBossCustomerAnimationController, engine::Component)
};

}  // namespace vantric
