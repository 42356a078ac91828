/*
 * Turns words and a route into a running mover drawn from a pool, in screen or world space. The
 * short forms build a Route, have SpawnShort fill in the defaults of their space, and meet the
 * Full forms in Spawn. That checks the template, takes an instance, aims it, sets its text, hooks
 * both handlers and only then enables the mover. On completion HandleCompleted unhooks them,
 * passes the news on and gives the instance back. As instances are reused, whatever one run sets
 * must be overwritten or undone for the next.
 */
#include "ui/floatingtext/floating_text_controller.h"

#include "core/services/pool.h"
#include "ui/views/text_display_provider.h"

namespace vantric {

using engine::Vector3;
using MoverRef = FloatingTextController::MoverRef;
using ObjectRef = FloatingTextController::ObjectRef;
using RectRef = FloatingTextController::RectRef;
using TransformRef = FloatingTextController::TransformRef;

// Each short form is listed with and without its trailing template: a default argument is not part
// of a function's type, so the shorter call needs an entry of its own. A new overload therefore
// needs two entries here. The Full forms and the two events are not in the list.
ENGINE_DESCRIBE(FloatingTextController, Instance, ScreenSpaceCanvasRectTransform, DefaultScreenSpaceFloatingTextPrefab,
                DefaultScreenSpaceParentRectTransform, DefaultScreenSpaceStartRectTransform,
                DefaultScreenSpaceEndRectTransform, DefaultScreenSpaceDeltaPositionOffsetNormalized,
                DefaultScreenSpaceStartPositionOffsetNormalized, DefaultScreenSpaceEndPositionOffsetNormalized,
                DefaultWorldSpaceFloatingTextPrefab, DefaultWorldSpaceParentTransform, DefaultWorldSpaceStartTransform,
                DefaultWorldSpaceEndTransform, DefaultWorldSpaceDeltaPositionOffset,
                DefaultWorldSpaceStartPositionOffset, DefaultWorldSpaceEndPositionOffset,
                ENGINE_OVERLOAD(SpawnScreenSpaceFloatingText, std::string),
                ENGINE_OVERLOAD(SpawnScreenSpaceFloatingText, std::string, ObjectRef),
                ENGINE_OVERLOAD(SpawnScreenSpaceFloatingText, std::string, Vector3),
                ENGINE_OVERLOAD(SpawnScreenSpaceFloatingText, std::string, Vector3, ObjectRef),
                ENGINE_OVERLOAD(SpawnScreenSpaceFloatingText, std::string, Vector3, Vector3),
                ENGINE_OVERLOAD(SpawnScreenSpaceFloatingText, std::string, Vector3, Vector3, ObjectRef),
                ENGINE_OVERLOAD(SpawnScreenSpaceFloatingText, std::string, RectRef, RectRef),
                ENGINE_OVERLOAD(SpawnScreenSpaceFloatingText, std::string, RectRef, RectRef, ObjectRef),
                ENGINE_OVERLOAD(SpawnScreenSpaceFloatingText, std::string, Vector3, RectRef),
                ENGINE_OVERLOAD(SpawnScreenSpaceFloatingText, std::string, Vector3, RectRef, ObjectRef),
                ENGINE_OVERLOAD(SpawnScreenSpaceFloatingText, std::string, RectRef, Vector3),
                ENGINE_OVERLOAD(SpawnScreenSpaceFloatingText, std::string, RectRef, Vector3, ObjectRef),
                ENGINE_OVERLOAD(SpawnWorldSpaceFloatingText, std::string),
                ENGINE_OVERLOAD(SpawnWorldSpaceFloatingText, std::string, ObjectRef),
                ENGINE_OVERLOAD(SpawnWorldSpaceFloatingText, std::string, Vector3),
                ENGINE_OVERLOAD(SpawnWorldSpaceFloatingText, std::string, Vector3, ObjectRef),
                ENGINE_OVERLOAD(SpawnWorldSpaceFloatingText, std::string, Vector3, Vector3),
                ENGINE_OVERLOAD(SpawnWorldSpaceFloatingText, std::string, Vector3, Vector3, ObjectRef),
                ENGINE_OVERLOAD(SpawnWorldSpaceFloatingText, std::string, TransformRef, TransformRef),
                ENGINE_OVERLOAD(SpawnWorldSpaceFloatingText, std::string, TransformRef, TransformRef, ObjectRef),
                ENGINE_OVERLOAD(SpawnWorldSpaceFloatingText, std::string, Vector3, TransformRef),
                ENGINE_OVERLOAD(SpawnWorldSpaceFloatingText, std::string, Vector3, TransformRef, ObjectRef),
                ENGINE_OVERLOAD(SpawnWorldSpaceFloatingText, std::string, TransformRef, Vector3),
                ENGINE_OVERLOAD(SpawnWorldSpaceFloatingText, std::string, TransformRef, Vector3, ObjectRef),
                ConvertFromNormalizedToCurrentScreenSpacePosition, ConvertFromHDToCurrentScreenSpacePosition,
                SampleRectTransformPosition, GetPrefabTransform, ClearAllTexts)

MoverRef FloatingTextController::SpawnScreenSpaceFloatingTextFull(std::string_view text, ObjectRef prefab,
                                                                  RectRef startTransform, RectRef endTransform,
                                                                  RectRef rootTransform, Point startPosition,
                                                                  Point startPositionOffset, Point endPosition,
                                                                  Point endPositionOffset, bool useOffsetFromStart,
                                                                  Point deltaPositionOffset) {
    // Only the template falls back to a default here. Unlike in the short forms, an empty root
    // stays empty and an empty offset counts as zero, so the default parent and offsets play no
    // part. With no end and `useOffsetFromStart` off, the text heads for the origin.
    return Spawn(text, prefab ? prefab : DefaultScreenSpaceFloatingTextPrefab, true, rootTransform,
                 {startTransform, endTransform, startPosition, startPositionOffset, endPosition, endPositionOffset,
                  useOffsetFromStart, deltaPositionOffset});
}

MoverRef FloatingTextController::SpawnWorldSpaceFloatingTextFull(std::string_view text, ObjectRef prefab,
                                                                 TransformRef startTransform, TransformRef endTransform,
                                                                 TransformRef rootTransform, Point startPosition,
                                                                 Point startPositionOffset, Point endPosition,
                                                                 Point endPositionOffset, bool useOffsetFromStart,
                                                                 Point deltaPositionOffset) {
    // The same rules hold as for the screen-space form; only the fallback template and the space
    // differ.
    return Spawn(text, prefab ? prefab : DefaultWorldSpaceFloatingTextPrefab, false, rootTransform,
                 {startTransform, endTransform, startPosition, startPositionOffset, endPosition, endPositionOffset,
                  useOffsetFromStart, deltaPositionOffset});
}

MoverRef FloatingTextController::SpawnScreenSpaceFloatingText(std::string_view text, ObjectRef prefab) {
    // The default start transform must be set, since its position is read here unconditionally.
    // Only the sampled point goes into the route, so the text does not follow that transform
    // afterwards.
    return SpawnRising(text, prefab, true, SampleRectTransformPosition(DefaultScreenSpaceStartRectTransform));
}

MoverRef FloatingTextController::SpawnScreenSpaceFloatingText(std::string_view text, Vector3 startPosition,
                                                              ObjectRef prefab) {
    // No travel is passed, so SpawnShort puts in the default one, scaled to the canvas.
    return SpawnRising(text, prefab, true, startPosition);
}

MoverRef FloatingTextController::SpawnScreenSpaceFloatingText(std::string_view text, Vector3 startPosition,
                                                              Vector3 endPosition, ObjectRef prefab) {
    // The end becomes a travel, so the start's offset shifts both ends alike and the default end
    // offset has no effect on the goal. From (100, 50) to (100, 250) the travel is (0, 200); with
    // a start offset of (0, 10) the text runs from (100, 60) to (100, 260).
    return SpawnRising(text, prefab, true, startPosition, endPosition - startPosition);
}

MoverRef FloatingTextController::SpawnScreenSpaceFloatingText(std::string_view text, RectRef startTransform,
                                                              RectRef endTransform, ObjectRef prefab) {
    // Naming the template arguments turns the rects into plain transform references on the way in,
    // so Route needs no overloads for rects. Aim casts them back for the mover.
    return SpawnBetween<TransformRef, TransformRef>(text, prefab, true, startTransform, endTransform);
}

MoverRef FloatingTextController::SpawnScreenSpaceFloatingText(std::string_view text, Vector3 startPosition,
                                                              RectRef endTransform, ObjectRef prefab) {
    // Only the end is a transform here; the start stays the fixed point given.
    return SpawnBetween<Vector3, TransformRef>(text, prefab, true, startPosition, endTransform);
}

MoverRef FloatingTextController::SpawnScreenSpaceFloatingText(std::string_view text, RectRef startTransform,
                                                              Vector3 endPosition, ObjectRef prefab) {
    return SpawnBetween<TransformRef, Vector3>(text, prefab, true, startTransform, endPosition);
}

MoverRef FloatingTextController::SpawnWorldSpaceFloatingText(std::string_view text, ObjectRef prefab) {
    // This needs the default world start transform to be set, and takes its position once, as the
    // screen-space form does.
    return SpawnRising(text, prefab, false, DefaultWorldSpaceStartTransform->Position());
}

MoverRef FloatingTextController::SpawnWorldSpaceFloatingText(std::string_view text, Vector3 startPosition,
                                                             ObjectRef prefab) {
    return SpawnRising(text, prefab, false, startPosition);
}

MoverRef FloatingTextController::SpawnWorldSpaceFloatingText(std::string_view text, Vector3 startPosition,
                                                             Vector3 endPosition, ObjectRef prefab) {
    // Equal points give a travel of zero, which is still a value, so the default travel does not
    // replace it.
    return SpawnRising(text, prefab, false, startPosition, endPosition - startPosition);
}

MoverRef FloatingTextController::SpawnWorldSpaceFloatingText(std::string_view text, TransformRef startTransform,
                                                             TransformRef endTransform, ObjectRef prefab) {
    return SpawnBetween(text, prefab, false, startTransform, endTransform);
}

MoverRef FloatingTextController::SpawnWorldSpaceFloatingText(std::string_view text, Vector3 startPosition,
                                                             TransformRef endTransform, ObjectRef prefab) {
    return SpawnBetween(text, prefab, false, startPosition, endTransform);
}

MoverRef FloatingTextController::SpawnWorldSpaceFloatingText(std::string_view text, TransformRef startTransform,
                                                             Vector3 endPosition, ObjectRef prefab) {
    return SpawnBetween(text, prefab, false, startTransform, endPosition);
}

Vector3 FloatingTextController::ConvertFromNormalizedToCurrentScreenSpacePosition(Vector3 v) const {
    // The size is that of the unscaled canvas, hence the extra factor of its scale. On a canvas
    // 1080 high at scale 0.5, a fraction of 0.25 gives 0.25 * 1080 * 0.5 = 135. The depth is
    // dropped, whatever `v.z` holds.
    const engine::Vector2 size = ScreenSpaceCanvasRectTransform->Size();
    const Vector3 scale = ScreenSpaceCanvasRectTransform->LocalScale();
    return {v.x * size.x * scale.x, v.y * size.y * scale.y, 0};
}

Vector3 FloatingTextController::ConvertFromHDToCurrentScreenSpacePosition(Vector3 p) const {
    // The input is already in canvas units, so the size plays no part: at scale 0.5, (100, 40)
    // becomes (50, 20).
    return engine::Scale(p, ScreenSpaceCanvasRectTransform->LocalScale());
}

TransformRef FloatingTextController::GetPrefabTransform(ObjectRef prefab) {
    // One lookup both finds and inserts: `isNew` is true only on the first request for a template,
    // and only then is its transform fetched. The template must not be null; Spawn makes sure of
    // that before it calls. Entries stay for the controller's lifetime.
    const auto [entry, isNew] = _prefabObjectToTransform.try_emplace(prefab);
    if (isNew) entry->second = prefab->GetTransform();
    return entry->second;
}

void FloatingTextController::ClearAllTexts() {
    // This takes in movers that were not spawned here as well. The search runs once, before the
    // first run is ended, so each reference is tested again when its turn comes.
    for (const auto mover : engine::FindAll<GenericPositioningController>()) {
        if (mover) mover->Complete();
    }
}

Vector3 FloatingTextController::Route::Start() const {
    // A transform wins over a point when both are given, and with neither the start is the origin.
    // The transform is read at the time of the call, and the offset is left for the caller to add.
    return StartTransform ? StartTransform->Position() : StartPosition.value_or(Vector3());
}

Vector3 FloatingTextController::Route::End() const {
    return EndTransform ? EndTransform->Position() : EndPosition.value_or(Vector3());
}

MoverRef FloatingTextController::SpawnRising(std::string_view text, ObjectRef prefab, bool isScreenSpace, Vector3 start,
                                             Point travel) {
    // Both flags of a rising text are settled here: it is measured from its start and has no end
    // of its own. An empty `travel` stays empty so that SpawnShort can tell it from a travel of
    // zero.
    Route route;
    route.StartPosition = start;
    route.UseOffsetFromStart = true;
    route.DeltaPositionOffset = travel;
    return SpawnShort(text, prefab, isScreenSpace, route);
}

template <class Start, class End>
MoverRef FloatingTextController::SpawnBetween(std::string_view text, ObjectRef prefab, bool isScreenSpace, Start start,
                                              End end) {
    // The overloads of From and To pick the field by type: a point fills the position, a transform
    // the reference. UseOffsetFromStart stays false, so the end decides the goal.
    Route route;
    route.From(start);
    route.To(end);
    return SpawnShort(text, prefab, isScreenSpace, route);
}

// The route comes by value, so it can be completed here without touching the caller's.
MoverRef FloatingTextController::SpawnShort(std::string_view text, ObjectRef prefab, bool isScreenSpace, Route route) {
    // Screen defaults are fractions and are converted on each call, so they fit the canvas's
    // present size and scale. World defaults pass through unchanged.
    const auto defaultOf = [&](Vector3 screenFraction, Vector3 worldUnits) {
        return isScreenSpace ? ConvertFromNormalizedToCurrentScreenSpacePosition(screenFraction) : worldUnits;
    };
    // Both offsets are set outright, as no short form lets its caller give them.
    route.StartPositionOffset =
        defaultOf(DefaultScreenSpaceStartPositionOffsetNormalized, DefaultWorldSpaceStartPositionOffset);
    route.EndPositionOffset =
        defaultOf(DefaultScreenSpaceEndPositionOffsetNormalized, DefaultWorldSpaceEndPositionOffset);
    // Only a missing travel is filled in. With a default travel of (0, 1, 0) and no start offset,
    // a world text rising from (2, 0, 5) ends at (2, 1, 5). Routes from SpawnBetween get the
    // travel too, but their end position does not use it.
    if (!route.DeltaPositionOffset) {
        route.DeltaPositionOffset =
            defaultOf(DefaultScreenSpaceDeltaPositionOffsetNormalized, DefaultWorldSpaceDeltaPositionOffset);
    }
    if (isScreenSpace) {
        return Spawn(text, prefab ? prefab : DefaultScreenSpaceFloatingTextPrefab, true,
                     DefaultScreenSpaceParentRectTransform, route);
    }
    return Spawn(text, prefab ? prefab : DefaultWorldSpaceFloatingTextPrefab, false, DefaultWorldSpaceParentTransform,
                 route);
}

MoverRef FloatingTextController::Spawn(std::string_view text, ObjectRef prefab, bool isScreenSpace,
                                       TransformRef rootTransform, const Route& route) {
    // The order matters: the null test comes first, so an empty template ends in the warning and
    // not in a lookup. Inactive children count, because the text sink may sit on one; the lookup
    // on the instance below must search the same way to find what was checked here.
    const bool isUsable = prefab && prefab->GetComponent<GenericPositioningController>() &&
                          prefab->GetComponentInChildren<TextDisplayProvider>(engine::Inactive::Include);
    if (!isUsable) {
        engine::Log::Warning(
            "A floating text needs a template with a GenericPositioningController and a TextDisplayProvider.", this);
        return {};
    }
    // The instance is placed at its offset start straight away, before the mover has run.
    const Vector3 start = route.Start() + route.StartPositionOffset.value_or(Vector3());
    const auto instance = Pool::Instance()->Spawn(GetPrefabTransform(prefab), start, {}, rootTransform, true);
    const auto mover = instance->GetComponent<GenericPositioningController>();
    // Everything from here to the enabling prepares the run. Enabling comes last, so the mover
    // starts with its route and text in place, and a start or completion it reports at once
    // already has its listeners.
    Aim(*mover, isScreenSpace, route);
    instance->GetComponentInChildren<TextDisplayProvider>(engine::Inactive::Include)->SetText(text);
    mover->OnStartedWithSelfReference.AddListener(this, &FloatingTextController::HandleStarted);
    mover->OnCompletedWithSelfReference.AddListener(this, &FloatingTextController::HandleCompleted);
    mover->SetEnabled(true);
    // The mover belongs to a pooled instance, so a reference kept past the completion may later
    // stand for another text.
    return mover;
}

void FloatingTextController::Aim(GenericPositioningController& mover, bool isScreenSpace, const Route& route) const {
    const Vector3 travel = route.DeltaPositionOffset.value_or(Vector3());
    const Vector3 startOffset = route.StartPositionOffset.value_or(Vector3());
    const Vector3 start = route.Start();
    const Vector3 endOffset = route.EndPositionOffset.value_or(Vector3());
    const Vector3 end = route.End();

    // The mover has separate references for the two spaces, and the scale must be reset on the one
    // that this run moves.
    const TransformRef moved = isScreenSpace ? TransformRef(mover.MyRectTransform) : mover.MyTransform;
    // A reused instance may still have the scale its last run left.
    moved->SetLocalScale(Vector3::One);
    mover.IsScreenSpace = isScreenSpace;
    // From here on each field is written even when the route leaves it empty. A skipped one would
    // keep the value of the instance's previous run, such as a transform that this text should not
    // follow.
    mover.UseStartTransform = static_cast<bool>(route.StartTransform);
    mover.StartRectTransform = isScreenSpace ? route.StartTransform.As<engine::RectTransform>() : RectRef();
    mover.StartTransform = isScreenSpace ? TransformRef() : route.StartTransform;
    mover.StartPosition = start + startOffset;
    mover.StartPositionOffset = startOffset;
    mover.UseEndTransform = static_cast<bool>(route.EndTransform);
    mover.EndRectTransform = isScreenSpace ? route.EndTransform.As<engine::RectTransform>() : RectRef();
    mover.EndTransform = isScreenSpace ? TransformRef() : route.EndTransform;
    // With an offset from the start, the end offset is left out: start (10, 0), start offset (0,
    // 5) and travel (0, 100) give (10, 105). Otherwise the travel is left out: end (50, 50) with
    // end offset (0, 5) gives (50, 55).
    mover.EndPosition = route.UseOffsetFromStart ? start + startOffset + travel : end + endOffset;
    mover.EndPositionOffset = endOffset;
    mover.UseOffsetFromStart = route.UseOffsetFromStart;
    mover.DeltaPositionOffset = travel;
}

void FloatingTextController::HandleStarted(MoverRef mover) {
    // The listener stays on until the completion, where both are removed together.
    OnFloatingTextStarted.Invoke(mover);
}

void FloatingTextController::HandleCompleted(MoverRef mover) {
    // Spawn adds both listeners for each run, so they must come off here; otherwise a reused
    // instance would report each start and completion more than once.
    mover->OnStartedWithSelfReference.RemoveListener(this, &FloatingTextController::HandleStarted);
    mover->OnCompletedWithSelfReference.RemoveListener(this, &FloatingTextController::HandleCompleted);
    // Listeners hear of it while the instance is still enabled and not yet back in the pool, so
    // they can still read it.
    OnFloatingTextCompleted.Invoke(mover);
    // Switched off before it goes back, the mover waits in the pool until Spawn has aimed it again
    // and enables it.
    mover->SetEnabled(false);
    Pool::Instance()->Despawn(mover->GetTransform(), true, true);
}

}  // namespace vantric
