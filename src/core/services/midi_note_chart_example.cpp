/*
 * Draws the entries of NoteInfoList as horizontal guide lines, placed by start time and note
 * number.
 */
#include "core/services/midi_note_chart_example.h"

namespace vantric {

ENGINE_DESCRIBE(MidiNoteChartExample::NoteInfo, NoteNumber, Time, Length, TimeMetric, LengthMetric)
ENGINE_DESCRIBE(MidiNoteChartExample, PathInAssets, DurationMidi, DurationMetric, NoteInfoListCount, NoteCount,
                RestCount, NoteInfoList, GizmosDrawAlways, GizmosDraw, GizmoDistancePerSecond, GizmoHeightPerNote,
                GizmoColorRest, GizmoColorNote, GizmoLengthScale, GizmoLengthOffset, GizmoMaxDrawIndex,
                ReadFileFromPath)

void MidiNoteChartExample::DrawGuides(bool isSelected) {
    if (!GizmosDraw || !(GizmosDrawAlways || isSelected)) return;
    // The limit works as a count: 3 draws entries 0 to 2, and 0 or less draws none.
    for (int i = 0; i < GizmoMaxDrawIndex && i < std::ssize(NoteInfoList); ++i) {
        const NoteInfo& note = NoteInfoList[i];
        const engine::Vector3 start{GizmoDistancePerSecond * note.TimeMetric,
                                    GizmoHeightPerNote * static_cast<float>(note.NoteNumber), 0};
        // The length has its own scale, apart from GizmoDistancePerSecond. By default, note 60 at
        // 2 s lasting 0.5 s runs from x = 20 to 20.5 at y = 60; a scale of 10 would take it to 25,
        // where a note at 2.5 s starts.
        const float length = GizmoLengthOffset + GizmoLengthScale * note.LengthMetric;
        engine::Guides::Line(start, start.WithX(start.x + length),
                             note.NoteNumber < 0 ? GizmoColorRest : GizmoColorNote);
    }
}

}  // namespace vantric
