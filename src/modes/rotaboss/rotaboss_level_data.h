#pragma once

#include "core/events/safe_event.h"
#include "core/services/singleton_mono.h"

namespace vantric {

/// The camera size that a store level wants.
class RotaBossLevelCameraData : public engine::Component {
public:
    /// Half the height of the orthographic view, world units.
    float CameraOrthoSize = 20;

    ENGINE_CLASS(RotaBossLevelCameraData, engine::Component)
};

/// One task request of a level's timetable.
struct TaskData {
    /// The category ID of a task station.
    std::string Category;
    /// Seconds of level clock.
    float ActivationTime = 0;

    ENGINE_STRUCT(TaskData)
};

/// One customer of a level's timetable.
struct CustomerData {
    /// Seconds of level clock.
    float EntranceTime = 0;
    /// Station categories that the customer visits, in order.
    std::vector<std::string> ActivityList;

    ENGINE_STRUCT(CustomerData)
};

/// A level clock that starts at 0 with its object and counts scaled frame time, so a paused game stops it.
class RotaBossLevelClock {
public:
    /// Moves on by the frame time and calls `due` with the index of every time passed in this frame, in list order.
    template <class Entries, class TimeOf, class Due>
    void Advance(const Entries& entries, TimeOf timeOf, Due due) {
        _currentLevelTime += engine::Time::Delta();
        for (size_t i = 0; i < entries.size(); ++i) {
            const float time = timeOf(entries[i]);
            if (_oldLevelTime <= time && time < _currentLevelTime) due(i);
        }
        _oldLevelTime = _currentLevelTime;
    }

    float CurrentLevelTime() const { return _currentLevelTime; }

private:
    float _oldLevelTime = 0;
    float _currentLevelTime = 0;
};

/// The task timetable of a level: it asks for a station category at each entry's time.
class RotaBossLevelTaskData : public engine::Component {
public:
    /// The category of each entry, when its time comes.
    SafeEvent<std::string> OnTaskRequested;

    int TaskDataCount() const { return static_cast<int>(_taskDataList.size()); }
    float CurrentLevelTime() const { return _clock.CurrentLevelTime(); }

private:
    void EachFrame() override;

    std::vector<TaskData> _taskDataList;
    RotaBossLevelClock _clock;

    ENGINE_CLASS(RotaBossLevelTaskData, engine::Component)
};

/// The customer timetable of a level: it sends in a customer at each entry's time.
class RotaBossLevelCustomerData : public engine::Component {
public:
    SafeEvent<CustomerData> OnCustomerRequested;

    int GetCustomerCount() const { return static_cast<int>(_customerDataList.size()); }
    /// How often the activity occurs over all customers' lists, repeats included.
    int GetActivityIDCount(const std::string& id) const;
    float CurrentLevelTime() const { return _clock.CurrentLevelTime(); }

private:
    void EachFrame() override;

    std::vector<CustomerData> _customerDataList;
    RotaBossLevelClock _clock;

    ENGINE_CLASS(RotaBossLevelCustomerData, engine::Component)
};

/// The store of a level: its door, and the floor rectangles from which random walkable points are drawn.
class RotaBossStoreContentController : public SingletonMono<RotaBossStoreContentController> {
public:
    /// Where customers and replacement workers come in, and where the leaving ones walk to.
    engine::Ref<engine::Transform> ExitTransform;

    /// The walkable point nearest to a random point of a random rectangle.
    engine::Vector3 GetRandomNavmeshPoint() const;
    void CacheNewRandomNavmeshPoint() { _lastRandomPoint = GetRandomNavmeshPoint(); }
    engine::Vector3 LastRandomPoint() const { return _lastRandomPoint; }

private:
    /// Each gives a rectangle on the ground by its position and its scale in x and z.
    std::vector<engine::Ref<engine::Transform>> _transformRectsForRandomPointList;
    engine::Vector3 _lastRandomPoint;

    ENGINE_CLASS(RotaBossStoreContentController, engine::Component)
};

}  // namespace vantric
