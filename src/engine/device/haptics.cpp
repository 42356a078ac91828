/*
 * Plays nothing: each request becomes a HapticRequest that Note appends to a list kept per world,
 * and Recorded shows that list.
 */
#include "engine/device/haptics.h"

namespace engine {
namespace {

using Form = HapticRequest::Form;

constexpr size_t MostRecorded = 256;

PerWorld<std::vector<HapticRequest>> recorded;

void Note(HapticRequest request) {
    // Makes room first, so the list never exceeds MostRecorded: the 257th request pushes out the
    // first.
    if (recorded->size() == MostRecorded) recorded->erase(recorded->begin());
    recorded->push_back(std::move(request));
}

}  // namespace

void Haptics::Vibrate() {
    Note({.Asked = Form::Vibration});
}

void Haptics::Play(HapticKind kind) {
    Note({.Asked = Form::Single, .Kind = kind});
}

void Haptics::PlayPattern(HapticPattern pattern, HapticKind fallback) {
    Note({.Asked = Form::Pattern, .Kind = fallback, .Pattern = std::move(pattern)});
}

void Haptics::StartContinuous(float intensity, float sharpness, float seconds, HapticKind fallback) {
    Note({.Asked = Form::Continuous,
          .Kind = fallback,
          .Intensity = intensity,
          .Sharpness = sharpness,
          .Seconds = seconds});
}

void Haptics::StopContinuous() {
    Note({.Asked = Form::StopContinuous});
}

std::span<const HapticRequest> Haptics::Recorded() {
    // The span looks into the list itself, so a later request may shift or invalidate what it
    // shows.
    return *recorded;
}

}  // namespace engine
