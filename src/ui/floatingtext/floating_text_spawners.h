#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/engine.h"

namespace vantric {

/// Spawns a floating text from a list, in turn or at random.
class SpawnFloatingTextEffect : public engine::Component {
public:
    engine::Ref<engine::RectTransform> RootTransform;
    engine::Ref<engine::SceneObject> Prefab;
    bool UseRandomSampling = false;
    /// If set, texts start where the camera sees it.
    engine::Ref<engine::Transform> WorldToScreenTransform;
    std::vector<std::string> TextList{"Nice!", "Cool!", "Great!", "Awesome!"};

    /// Taken in turn, the texts begin with the second.
    void Spawn();
    void Spawn(std::string_view text) const;
    void SpawnOnReferenceWorldToScreenPosition(std::string_view text) const;

private:
    std::string NextText();

    int _currentIndex = 0;

    ENGINE_CLASS(SpawnFloatingTextEffect, engine::Component)
};

/// Spawns the texts of a list in random order, each once before any repeats.
class SpawnCustomFloatingTextsController : public engine::Component {
public:
    std::vector<std::string> TextList{"Fantastic!", "Great!", "Awesome!", "Wow!", "Amazing!"};

    void Spawn();

private:
    std::vector<std::string> _texts;

    ENGINE_CLASS(SpawnCustomFloatingTextsController, engine::Component)
};

}  // namespace vantric
