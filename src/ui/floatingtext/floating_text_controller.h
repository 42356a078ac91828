#pragma once

#include <map>
#include <optional>

#include "core/events/safe_event.h"
#include "core/services/singleton_mono.h"
#include "ui/views/generic_positioning_controller.h"

namespace vantric {

/// Floating texts made of pooled instances of templates that carry a mover and a text sink. Screen-space offsets are
/// fractions of the canvas's size; world-space ones are world units. Each instance goes back to the pool on arrival.
class FloatingTextController : public SingletonMono<FloatingTextController> {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;
    using RectRef = engine::Ref<engine::RectTransform>;
    using TransformRef = engine::Ref<engine::Transform>;
    using MoverRef = engine::Ref<GenericPositioningController>;
    using Point = std::optional<engine::Vector3>;

    /// Whose size and scale turn fractions into screen units.
    RectRef ScreenSpaceCanvasRectTransform;
    ObjectRef DefaultScreenSpaceFloatingTextPrefab;
    RectRef DefaultScreenSpaceParentRectTransform;
    /// Where a text given nothing but its words starts.
    RectRef DefaultScreenSpaceStartRectTransform;
    /// Kept for scenes; nothing reads it.
    RectRef DefaultScreenSpaceEndRectTransform;
    engine::Vector3 DefaultScreenSpaceDeltaPositionOffsetNormalized{0, 0.25f, 0};
    engine::Vector3 DefaultScreenSpaceStartPositionOffsetNormalized;
    engine::Vector3 DefaultScreenSpaceEndPositionOffsetNormalized;
    ObjectRef DefaultWorldSpaceFloatingTextPrefab;
    TransformRef DefaultWorldSpaceParentTransform;
    TransformRef DefaultWorldSpaceStartTransform;
    /// Kept for scenes; nothing reads it.
    TransformRef DefaultWorldSpaceEndTransform;
    engine::Vector3 DefaultWorldSpaceDeltaPositionOffset{0, 1, 0};
    engine::Vector3 DefaultWorldSpaceStartPositionOffset;
    engine::Vector3 DefaultWorldSpaceEndPositionOffset;
    SafeEvent<MoverRef> OnFloatingTextStarted;
    SafeEvent<MoverRef> OnFloatingTextCompleted;

    /// Every way of spawning comes to this. A start or end transform is followed; without an end, the text goes to
    /// `endPosition`, or with `useOffsetFromStart` by `deltaPositionOffset` from its start. Answers nothing when the
    /// template lacks a mover or a text sink.
    MoverRef SpawnScreenSpaceFloatingTextFull(std::string_view text, ObjectRef prefab = {}, RectRef startTransform = {},
                                              RectRef endTransform = {}, RectRef rootTransform = {},
                                              Point startPosition = {}, Point startPositionOffset = {},
                                              Point endPosition = {}, Point endPositionOffset = {},
                                              bool useOffsetFromStart = false, Point deltaPositionOffset = {});
    MoverRef SpawnWorldSpaceFloatingTextFull(std::string_view text, ObjectRef prefab = {},
                                             TransformRef startTransform = {}, TransformRef endTransform = {},
                                             TransformRef rootTransform = {}, Point startPosition = {},
                                             Point startPositionOffset = {}, Point endPosition = {},
                                             Point endPositionOffset = {}, bool useOffsetFromStart = false,
                                             Point deltaPositionOffset = {});

    // The short forms take the default template, parent and offsets. A text-only one starts where the default start
    // transform is at the moment of the call.
    MoverRef SpawnScreenSpaceFloatingText(std::string_view text, ObjectRef prefab = {});
    MoverRef SpawnScreenSpaceFloatingText(std::string_view text, engine::Vector3 startPosition, ObjectRef prefab = {});
    /// Travels by the difference, from the start's default offset.
    MoverRef SpawnScreenSpaceFloatingText(std::string_view text, engine::Vector3 startPosition,
                                          engine::Vector3 endPosition, ObjectRef prefab = {});
    MoverRef SpawnScreenSpaceFloatingText(std::string_view text, RectRef startTransform, RectRef endTransform,
                                          ObjectRef prefab = {});
    MoverRef SpawnScreenSpaceFloatingText(std::string_view text, engine::Vector3 startPosition, RectRef endTransform,
                                          ObjectRef prefab = {});
    MoverRef SpawnScreenSpaceFloatingText(std::string_view text, RectRef startTransform, engine::Vector3 endPosition,
                                          ObjectRef prefab = {});

    MoverRef SpawnWorldSpaceFloatingText(std::string_view text, ObjectRef prefab = {});
    MoverRef SpawnWorldSpaceFloatingText(std::string_view text, engine::Vector3 startPosition, ObjectRef prefab = {});
    MoverRef SpawnWorldSpaceFloatingText(std::string_view text, engine::Vector3 startPosition,
                                         engine::Vector3 endPosition, ObjectRef prefab = {});
    MoverRef SpawnWorldSpaceFloatingText(std::string_view text, TransformRef startTransform, TransformRef endTransform,
                                         ObjectRef prefab = {});
    MoverRef SpawnWorldSpaceFloatingText(std::string_view text, engine::Vector3 startPosition,
                                         TransformRef endTransform, ObjectRef prefab = {});
    MoverRef SpawnWorldSpaceFloatingText(std::string_view text, TransformRef startTransform,
                                         engine::Vector3 endPosition, ObjectRef prefab = {});

    /// From fractions of the canvas to screen units.
    engine::Vector3 ConvertFromNormalizedToCurrentScreenSpacePosition(engine::Vector3 v) const;
    /// From units of a canvas at scale 1 to those of the canvas as it is scaled.
    engine::Vector3 ConvertFromHDToCurrentScreenSpacePosition(engine::Vector3 p) const;
    static engine::Vector3 SampleRectTransformPosition(RectRef rectTransform) { return rectTransform->Position(); }
    TransformRef GetPrefabTransform(ObjectRef prefab);
    /// Ends every mover's run in the scene at once, at its end.
    void ClearAllTexts();

private:
    /// Where a text goes, as a spawn is given it.
    struct Route {
        TransformRef StartTransform;
        TransformRef EndTransform;
        Point StartPosition;
        Point StartPositionOffset;
        Point EndPosition;
        Point EndPositionOffset;
        bool UseOffsetFromStart = false;
        Point DeltaPositionOffset;

        void From(engine::Vector3 position) { StartPosition = position; }
        void From(TransformRef transform) { StartTransform = transform; }
        void To(engine::Vector3 position) { EndPosition = position; }
        void To(TransformRef transform) { EndTransform = transform; }
        engine::Vector3 Start() const;
        engine::Vector3 End() const;
    };

    /// From a point, by the default travel or by `travel`.
    MoverRef SpawnRising(std::string_view text, ObjectRef prefab, bool isScreenSpace, engine::Vector3 start,
                         Point travel = {});
    /// From a point or a transform to a point or a transform.
    template <class Start, class End>
    MoverRef SpawnBetween(std::string_view text, ObjectRef prefab, bool isScreenSpace, Start start, End end);
    /// With the default template, parent and offsets of the space.
    MoverRef SpawnShort(std::string_view text, ObjectRef prefab, bool isScreenSpace, Route route);
    MoverRef Spawn(std::string_view text, ObjectRef prefab, bool isScreenSpace, TransformRef rootTransform,
                   const Route& route);
    void Aim(GenericPositioningController& mover, bool isScreenSpace, const Route& route) const;
    void HandleStarted(MoverRef mover);
    void HandleCompleted(MoverRef mover);

    std::map<ObjectRef, TransformRef> _prefabObjectToTransform;

    ENGINE_CLASS(FloatingTextController, engine::Component)
};

}  // namespace vantric
