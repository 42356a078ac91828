#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_member.h"

namespace engine {

/// Owns the children of one object, or the scene's top objects, in order. Removal leaves a hole that is closed
/// later, so that destroying many siblings takes linear time.
class SiblingList {
public:
    SiblingList();
    ~SiblingList();

    int Count() const { return static_cast<int>(_slots.size() - _holeCount); }
    /// Throws for an index out of range.
    SceneObject& At(int index) const;
    int IndexOf(const SceneObject& member) const;
    SceneObject* FindNamed(std::string_view name) const;

    SceneObject& Append(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Remove(SceneObject& member);
    void MoveTo(SceneObject& member, int index);

    /// `action` must not change the list.
    template <class Action>
    void ForEach(Action&& action) const {
        for (const auto& slot : _slots) {
            if (slot) action(*slot);
        }
    }

    bool VisitComponents(Inactive inactive, ComponentVisitor visitor) const;

private:
    void CloseHoles() const;
    void Renumber() const;

    mutable std::vector<std::unique_ptr<SceneObject>> _slots;
    mutable size_t _holeCount = 0;
};

}  // namespace engine
