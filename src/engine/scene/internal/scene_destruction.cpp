#include "engine/scene/internal/asset_table.h"
#include "engine/scene/internal/clock.h"
#include "engine/scene/internal/hook_rounds.h"
#include "engine/scene/internal/routine_scheduler.h"
#include "engine/scene/internal/scene.h"

namespace engine {
namespace {

/// Last hooks may make objects whose last hooks make objects. After so many rounds that is an endless chain.
constexpr int MostRounds = 100;

}  // namespace

void Scene::DestroyLater(Object& target, float delay) {
    if (delay <= 0) {
        if (auto* object = CastTo<SceneObject>(&target)) object->_isDoomed = true;
        if (auto* component = CastTo<Component>(&target)) component->_isDoomed = true;
    }
    _doomed.push_back({target, GetSystem<Clock>().Now + delay});
}

void Scene::DestroyNow(Object& target) {
    if (auto* object = CastTo<SceneObject>(&target)) {
        if (!object->GetTransform()._isDying) DestroyObjects({object});
    } else if (auto* component = CastTo<Component>(&target)) {
        if (component->_isDying) return;
        RunLastHooks(std::array{component});
        if (component->IsAlive()) Bury(*component);
    } else {
        _graveyard.push_back(GetSystem<AssetTable>().Release(static_cast<Asset&>(target)));
    }
}

void Scene::EndFrame() {
    const double now = GetSystem<Clock>().Now + Clock::Tolerance;
    // By index: last hooks may doom more.
    for (size_t i = 0; i < _doomed.size(); ++i) {
        const auto [target, due] = _doomed[i];
        if (target && due <= now) DestroyNow(*target);
    }
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.Target; });

    GetSystem<RoutineScheduler>().DropEnded();
    GetSystem<HookRounds>().DropStopped();
    _graveyard.clear();
}

void Scene::Quit() {
    for (const Ref<Component> component : CreatedComponents(Inactive::Include)) {
        if (component) Guarded(component.Get(), "WhenApplicationQuits", [&] { component->WhenApplicationQuits(); });
    }
    DestroyTops(true);
    while (_dormant.Count() > 0) Bury(_dormant.At(_dormant.Count() - 1));
    EndFrame();
}

void Scene::DestroyTops(bool includesSurvivors) {
    for (int round = 0; round < MostRounds; ++round) {
        std::vector<Ref<SceneObject>> leaving;
        _tops.ForEach([&](SceneObject& top) {
            if (includesSurvivors || !top._survivesLoads) leaving.emplace_back(top);
        });
        if (leaving.empty()) return;
        DestroyObjects(leaving);
    }
    Log::Error("Objects keep being made while the scene unloads.");
}

void Scene::DestroyObjects(const std::vector<Ref<SceneObject>>& objects) {
    // All stay in place, and can be found, until the last of their hooks has run.
    std::vector<Component*> dying;
    for (int round = 0; round < MostRounds; ++round) {
        const size_t first = dying.size();
        for (const Ref<SceneObject> object : objects) {
            if (object) CollectDying(*object, dying);
        }
        if (dying.size() == first) break;
        RunLastHooks(std::span(dying).subspan(first));
    }
    // In hierarchy order a top takes all below it along; what a hook has moved elsewhere goes by itself.
    for (Component* component : dying) {
        if (component->IsAlive() && component == &component->GetTransform()) Bury(component->GetSceneObject());
    }
}

void Scene::CollectDying(SceneObject& top, std::vector<Component*>& dying) {
    top._isDoomed = true;
    top.VisitComponents(Reach::Descendants, Inactive::Include, [&](Component& component) {
        if (!component._isDying) dying.push_back(&component);
        return false;
    });
}

void Scene::RunLastHooks(std::span<Component* const> components) {
    for (Component* component : components) component->_isDying = true;
    for (Component* component : components) component->MatchObjectState();
    for (Component* component : components) {
        if (!std::exchange(component->_isCreated, false)) continue;
        Guarded(component, "WhenDestroyed", [&] { component->WhenDestroyed(); });
    }
}

void Scene::Bury(SceneObject& object) {
    // The hierarchy goes to the graveyard whole; only its handles die now.
    const auto release = [](const auto& self, SceneObject& buried) -> void {
        for (Component* component : buried._components) {
            component->_isDying = true;
            component->MatchObjectState();
            component->ReleaseHandle();
        }
        buried._isActiveInHierarchy = false;
        buried.ReleaseHandle();
        buried._children.ForEach([&](SceneObject& child) { self(self, child); });
    };
    release(release, object);
    std::unique_ptr<SceneObject> buried = object._siblings->Remove(object);
    // Counted out only once the whole hierarchy has left: until then a hook might still find it.
    buried->VisitComponents(Reach::Descendants, Inactive::Include, [this](const Component& component) {
        CountOut(component.GetClass());
        return false;
    });
    _graveyard.push_back(std::move(buried));
}

void Scene::Bury(Component& component) {
    std::erase(component.GetSceneObject()._components, &component);
    CountOut(component.GetClass());
    component.ReleaseHandle();
    _graveyard.emplace_back(&component);
}

}  // namespace engine
