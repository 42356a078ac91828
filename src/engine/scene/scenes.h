#pragma once

#include <memory>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

/// A scene that is ready and replaces the present one at the end of the first frame in which that is allowed.
struct SceneLoad {
    std::string Scene;
    bool AllowsActivation = true;
    bool IsDone = false;

    /// 0.9 while the scene waits for its activation.
    float Progress() const { return IsDone ? 1 : 0.9f; }
};

/// Loading scenes. A scene is named by its folder under content/, or by the path of its file.
class Scenes {
public:
    /// Replaces the scene; its created and enabled hooks have run on return. A ContentError leaves the old one alone.
    static void Load(std::string_view scene);
    /// Replaces any load that is still waiting.
    static std::shared_ptr<SceneLoad> LoadLater(std::string_view scene);
    /// The scene loaded last.
    static const std::string& Current();

    /// Adds the objects of a scene given as text to the present one, and returns the top ones.
    static std::vector<Ref<SceneObject>> AddFromText(std::string_view json);
};

/// Holds the load that waits for the end of a frame.
class PendingSceneLoad : public System {
public:
    std::shared_ptr<SceneLoad> Load;

    void FinishIfAllowed();
};

}  // namespace engine
