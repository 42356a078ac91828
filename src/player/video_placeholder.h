#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/engine.h"
#include "ui/localization/localization_data_manager.h"

namespace player {

/// Covers the screen for as long as a pretended video lasts, then tells the game that it was watched. It speaks the
/// game's language, or else the device's.
class VideoPlaceholder : public engine::Component {
public:
    /// Real seconds.
    float Duration = 1;
    /// Fills as the time passes.
    engine::Ref<engine::Image> Progress;
    /// Its own languages, since it shows over any scene.
    engine::Ref<vantric::LocalizationDataManager> Languages;
    /// Each holds a key of `Languages`, and shows what it stands for.
    std::vector<engine::Ref<engine::Text>> Texts;

    /// Each showing gets an answer of its own, also when the scene changes meanwhile.
    static void Show();

private:
    void WhenCreated() override;
    engine::Routine PlayCRT();

    ENGINE_CLASS(VideoPlaceholder, engine::Component)
};

}  // namespace player
