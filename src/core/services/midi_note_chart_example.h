#pragma once

#include "engine/engine.h"
#include "engine/render/guides.h"

namespace vantric {

/// A developer's example that lays a list of notes out as guide lines: time along x, pitch along y.
class MidiNoteChartExample : public engine::Component, public engine::GuideSource {
public:
    /// A note, or a rest when its number is negative. The metric values are seconds, the others ticks.
    struct NoteInfo {
        int NoteNumber = 0;
        int64_t Time = 0;
        int64_t Length = 0;
        float TimeMetric = 0;
        float LengthMetric = 0;

        ENGINE_STRUCT(NoteInfo)
    };

    std::string PathInAssets = "MidiReading/MidiFiles/bla.mid";
    int64_t DurationMidi = 0;
    float DurationMetric = 0;
    int NoteInfoListCount = 0;
    int NoteCount = 0;
    int RestCount = 0;
    std::vector<NoteInfo> NoteInfoList;

    /// Otherwise only while it is selected.
    bool GizmosDrawAlways = true;
    bool GizmosDraw = true;
    float GizmoDistancePerSecond = 10;
    float GizmoHeightPerNote = 1;
    engine::Color GizmoColorRest{1, 0, 0};
    engine::Color GizmoColorNote{0, 1, 0};
    float GizmoLengthScale = 1;
    float GizmoLengthOffset = 0;
    int GizmoMaxDrawIndex = std::numeric_limits<int>::max();

    /// The example reads no file: a scene gives the notes.
    void ReadFileFromPath() {}
    void DrawGuides(bool isSelected) override;

    ENGINE_CLASS(MidiNoteChartExample, engine::Component)
};

}  // namespace vantric
