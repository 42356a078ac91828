#pragma once

#include "engine/canvas/image.h"
#include "engine/engine.h"

namespace player {

/// Covers the screen for as long as a pretended video lasts, then tells the game that it was watched.
class VideoPlaceholder : public engine::Component {
public:
    /// Real seconds.
    float Duration = 1;
    /// Fills as the time passes.
    engine::Ref<engine::Image> Progress;

    /// Each showing gets an answer of its own, also when the scene changes meanwhile.
    static void Show();

private:
    engine::Routine PlayCRT();

    ENGINE_CLASS(VideoPlaceholder, engine::Component)
};

}  // namespace player
