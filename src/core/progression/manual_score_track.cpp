/*
 * Finds a score by walking the chunks in list order along world z, and measures a point's offset
 * across and along a line.
 */
#include "core/progression/manual_score_track.h"

#include "core/util/check_index.h"

namespace vantric {

using engine::Vector3;

ENGINE_DESCRIBE(ManualScoreTrackChunk, StartTransform, Value, Size, FinalSize)
ENGINE_DESCRIBE(ManualScoreTrackController, TrackChunkTransformList, GetScoreForPosition, DistanceOfPointToLine,
                DistanceOfPointToLineStart)

float ManualScoreTrackController::GetScoreForPosition(Vector3 position) const {
    constexpr float offTrack = -1;
    if (!CheckNotEmpty(TrackChunkTransformList, "TrackChunkTransformList", this)) return offTrack;
    // Only the first chunk's start is read; the others are taken to join on without gaps.
    float distanceLeft = position.z - TrackChunkTransformList.front()->StartTransform->Position().z;
    for (const auto chunk : TrackChunkTransformList) {
        // With lengths 2 and 3, a position 4 past the start leaves 2, then -1, and so scores the
        // second chunk.
        distanceLeft -= chunk->FinalSize();
        if (distanceLeft <= 0) return chunk->Value;
    }
    return offTrack;
}

float ManualScoreTrackController::DistanceOfPointToLine(Vector3 a, Vector3 b, Vector3 c) {
    return engine::ProjectOnPlane(a - b, c - b).Length();
}

float ManualScoreTrackController::DistanceOfPointToLineStart(Vector3 a, Vector3 b, Vector3 c) {
    // A length has no sign, so points on either side of `b` give positive distances.
    return engine::Project(a - b, c - b).Length();
}

}  // namespace vantric
