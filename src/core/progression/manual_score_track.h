#pragma once

#include "engine/engine.h"

namespace vantric {

/// One scored stretch of a track.
class ManualScoreTrackChunk : public engine::Component {
public:
    engine::Ref<engine::Transform> StartTransform;
    float Value = 20;
    float Size = 1;

    /// Its length in the world.
    float FinalSize() const { return Size * StartTransform->LossyScale().z; }

    ENGINE_CLASS(ManualScoreTrackChunk, engine::Component)
};

/// Tells the score on a track whose chunks follow each other along world z.
class ManualScoreTrackController : public engine::Component {
public:
    std::vector<engine::Ref<ManualScoreTrackChunk>> TrackChunkTransformList;

    /// -1 past the last chunk. A position before the track counts as on the first.
    float GetScoreForPosition(engine::Vector3 position) const;

    /// From `a` to the endless line through `b` and `c`.
    static float DistanceOfPointToLine(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);
    /// From `b` to the point of that line nearest to `a`.
    static float DistanceOfPointToLineStart(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);

    ENGINE_CLASS(ManualScoreTrackController, engine::Component)
};

}  // namespace vantric
