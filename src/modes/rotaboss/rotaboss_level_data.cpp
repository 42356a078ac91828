/*
 * Turns a level's two timetables into events as its clock runs, and picks random points on the
 * store's floor. Each timetable has its own clock, which is advanced once per frame and reports
 * the entries that have come due.
 */
#include "modes/rotaboss/rotaboss_level_data.h"

#include "core/util/list_utility_hyp.h"
#include "engine/navigation/navigation.h"

namespace vantric {

ENGINE_DESCRIBE(RotaBossLevelCameraData, CameraOrthoSize)
ENGINE_DESCRIBE(TaskData, Category, ActivationTime)
ENGINE_DESCRIBE(CustomerData, EntranceTime, ActivityList)
ENGINE_DESCRIBE(RotaBossLevelTaskData, _taskDataList, TaskDataCount, CurrentLevelTime)
ENGINE_DESCRIBE(RotaBossLevelCustomerData, _customerDataList, GetCustomerCount, GetActivityIDCount, CurrentLevelTime)
ENGINE_DESCRIBE(RotaBossStoreContentController, Instance, ExitTransform, _transformRectsForRandomPointList,
                GetRandomNavmeshPoint, CacheNewRandomNavmeshPoint, LastRandomPoint)

void RotaBossLevelTaskData::EachFrame() {
    // An entry is due when its time lies from the old clock value up to, but not including, the
    // new one. A frame from 4.98 to 5.01 raises an entry at 5; one at exactly 5.01 waits for the
    // next frame. As the windows adjoin, no entry is raised twice or skipped in a long frame.
    _clock.Advance(
        _taskDataList, [](const TaskData& entry) { return entry.ActivationTime; },
        [this](size_t i) { OnTaskRequested.Invoke(_taskDataList[i].Category); });
}

void RotaBossLevelCustomerData::EachFrame() {
    _clock.Advance(
        _customerDataList, [](const CustomerData& entry) { return entry.EntranceTime; },
        [this](size_t i) { OnCustomerRequested.Invoke(_customerDataList[i]); });
}

int RotaBossLevelCustomerData::GetActivityIDCount(const std::string& id) const {
    int count = 0;
    // Lists of Cashier, Cashier and of Cashier, DirtyFloor give 3 for Cashier.
    for (const auto& customer : _customerDataList)
        count += static_cast<int>(std::ranges::count(customer.ActivityList, id));
    return count;
}

engine::Vector3 RotaBossStoreContentController::GetRandomNavmeshPoint() const {
    const auto rect = ListUtilityHyp::GetAtRandomIndex(_transformRectsForRandomPointList);
    const float r = engine::Random::Range(-0.5f, 0.5f);
    const engine::Vector3 position = rect->Position();
    const engine::Vector3 scale = rect->LocalScale();
    const engine::Vector3 candidate{position.x + r * scale.x, position.y, position.z + r * scale.z};
    // The search has no distance limit. If it still finds nothing, the unadjusted candidate is
    // returned.
    const auto hit = engine::Navigation::SamplePosition(candidate, engine::Infinity);
    return hit ? hit->Position : candidate;
}

}  // namespace vantric
