#include "core/lifecycle/spawners.h"

#include "core/util/check_index.h"
#include "core/util/list_utility_hyp.h"

namespace vantric {

using engine::Instantiate;
using engine::Quaternion;

namespace {

/// Takes a random item out of `left`, which is first refilled from `all` if it is empty.
template <class T>
T Draw(std::vector<T>& left, const std::vector<T>& all) {
    if (left.empty()) left = all;
    return ListUtilityHyp::RemoveAtRandomIndexAndReturn(left);
}

}  // namespace

ENGINE_DESCRIBE(SpawnObjectBehaviour, TemplateToInstantiate, RootTransform, PositionOffset, IsPositionOffsetLocal,
                Execute)
ENGINE_DESCRIBE(InstantiateAtRandomPositionsEffect, Execute, _count, ENGINE_OWN(_parent), _transformList, _templateList,
                _executeOnEnable)
ENGINE_DESCRIBE(InstantiateTrigger, Template, OptionalParentTransform, ENGINE_OVERLOAD(Execute),
                ENGINE_OVERLOAD(Execute, const engine::Transform&))
ENGINE_DESCRIBE(OnDestroyInstantiate, Template)

void SpawnObjectBehaviour::Execute() {
    if (!TemplateToInstantiate) {
        engine::Log::Error("Template to instantiate is null", this);
    } else if (!RootTransform) {
        Instantiate(TemplateToInstantiate);
    } else {
        const auto position = IsPositionOffsetLocal ? RootTransform->TransformPoint(PositionOffset) : PositionOffset;
        Instantiate(TemplateToInstantiate, position, Quaternion::Identity, RootTransform);
    }
}

void InstantiateAtRandomPositionsEffect::Execute() {
    if (_count <= 0) return;
    if (!CheckNotEmpty(_transformList, "_transformList", this)) return;
    if (!CheckNotEmpty(_templateList, "_templateList", this)) return;

    auto anchorsLeft = _transformList;
    auto templatesLeft = _templateList;
    for (int i = 0; i < _count; ++i) {
        const auto anchor = Draw(anchorsLeft, _transformList);
        Instantiate(Draw(templatesLeft, _templateList), anchor->Position(), anchor->Rotation(), _parent);
    }
}

void InstantiateAtRandomPositionsEffect::WhenEnabled() {
    if (_executeOnEnable) Execute();
}

void InstantiateTrigger::Execute() {
    Instantiate(Template, GetTransform().Position(), Quaternion::Identity);
}

void InstantiateTrigger::Execute(const engine::Transform& referenceTransform) {
    Instantiate(Template, referenceTransform.Position(), referenceTransform.Rotation(), OptionalParentTransform);
}

void OnDestroyInstantiate::WhenDestroyed() {
    Instantiate(Template, GetTransform().Position(), Quaternion::Identity);
}

}  // namespace vantric
