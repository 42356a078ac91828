/*
 * Brings customers into the store and ends the game when enough of them give up. Setup takes in
 * the customers already in the scene and listens to the level's timetable, whose requests spawn
 * further ones at the door. Both kinds go through Track, so they share one list and one count of
 * unsatisfied customers. A second component turns a customer's state changes into animator states.
 */
#include "modes/rotaboss/rotaboss_customer_main_controller.h"

#include "core/flow/gameplay_manager.h"
#include "core/util/object_lists.h"

namespace vantric {

using StateType = RotaBossCustomerController::StateType;

ENGINE_DESCRIBE(RotaBossCustomerMainController, _customerTemplate, _unsatisfiedCustomerCountToGameOver,
                CurrentUnsatisfiedCustomerCount, Customers, Setup, Stop, Unsetup)
ENGINE_DESCRIBE(RotaBossCustomerAnimationController, ENGINE_OWN(_customerController),
                ENGINE_OWN_OR_CHILD(_animationController))

void RotaBossCustomerMainController::Setup() {
    // Each level counts its own unsatisfied customers.
    _currentUnsatisfiedCustomerCount = 0;
    _customerList.clear();
    // Customers found in the scene are only tracked here; they initialize themselves before their
    // first frame.
    for (const auto& customer : FindAllStaying<RotaBossCustomerController>()) Track(customer);
    if (const auto timetable = FindFirstStaying<RotaBossLevelCustomerData>()) {
        timetable->OnCustomerRequested.AddListener(this, &RotaBossCustomerMainController::OnCustomerRequested);
    }
}

void RotaBossCustomerMainController::Track(engine::Ref<RotaBossCustomerController> customer) {
    _customerList.push_back(customer);
    customer->OnUnsatified.AddListener(this, &RotaBossCustomerMainController::OnUnsatified);
}

void RotaBossCustomerMainController::OnCustomerRequested(CustomerData entry) {
    if (!GameplayManager::Instance()->IsInGameplay()) return;
    const engine::Vector3 door = RotaBossStoreContentController::Instance()->ExitTransform->Position();
    const auto customer = engine::Instantiate(_customerTemplate, door, engine::Quaternion::Identity)
                              ->GetComponent<RotaBossCustomerController>();
    // The listener and the activity list must be in place before Initialize, which runs once and
    // sends the customer to its first activity. The customer's own call before its first frame
    // then does nothing.
    Track(customer);
    customer->SetActivityList(entry.ActivityList);
    customer->Initialize();
}

void RotaBossCustomerMainController::OnUnsatified() {
    if (!GameplayManager::Instance()->IsInGameplay()) return;
    ++_currentUnsatisfiedCustomerCount;
    // With the default limit of 3, two customers who give up only raise the count and the third
    // ends the game.
    if (_currentUnsatisfiedCustomerCount >= _unsatisfiedCustomerCountToGameOver)
        GameplayManager::Instance()->GameOver();
}

void RotaBossCustomerMainController::Stop() {
    StopAllCustomers();
}

void RotaBossCustomerMainController::StopAllCustomers() {
    for (const auto& customer : _customerList) {
        if (customer) customer->Stop();
    }
}

void RotaBossCustomerMainController::Unsetup(bool /*isQuittingGameplay*/) {
    // Searches the scene instead of the list, so customers that were never tracked are destroyed
    // too.
    for (const auto& customer : engine::FindAll<RotaBossCustomerController>()) {
        engine::Destroy(customer->GetSceneObject());
    }
}

void RotaBossCustomerAnimationController::WhenCreated() {
    _customerController->OnStateChanged.AddListener(this, &RotaBossCustomerAnimationController::OnStateChanged);
}

void RotaBossCustomerAnimationController::OnStateChanged(StateType state) {
    switch (state) {
        case StateType::Entering:
        case StateType::MovingToDestination:
        case StateType::Leaving: return _animationController->ChangeState("Move");
        // Idle, Waiting, Left and Stopped share the standing animation.
        default: return _animationController->ChangeState("Idle");
    }
}

}  // namespace vantric
