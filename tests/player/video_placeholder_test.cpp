#include "player/video_placeholder.h"

#include "engine/canvas/text.h"
#include "engine/scene/scenes.h"
#include "player/desktop_channel.h"
#include "support/looks.h"
#include "support/scene_test.h"
#include "ui/localization/localization_runtime_manager.h"

namespace test {
namespace {

using engine::Text;

/// The desktop's stand-in for a video, shown over a scene.
class VideoPlaceholderLooks : public SceneTest {
protected:
    VideoPlaceholderLooks() { player::DesktopChannel::Install(); }

    /// Shows it, and gives the words of its texts, checking that they lie within the screen and apart. It goes.
    std::vector<std::string> ShownWords(std::string_view where) {
        player::VideoPlaceholder::Show();
        Step();
        std::vector<std::string> words;
        std::vector<engine::Rect> places;
        for (const auto& text : engine::FindFirst<player::VideoPlaceholder>()->GetComponentsInChildren<Text>()) {
            if (text->GetSceneObject().Name() == "Symbol") continue;
            words.push_back(text->GetText());
            places.push_back(OnScreen(*text));
            EXPECT_TRUE(IsWithin(places.back(), ScreenRect())) << text->Path() << " " << where;
        }
        EXPECT_EQ(places.size(), 2u) << where;
        EXPECT_FALSE(places.size() == 2 && Overlap(places[0], places[1])) << where;
        StepSeconds(1.1f);
        EXPECT_FALSE(engine::FindFirst<player::VideoPlaceholder>()) << where;
        return words;
    }
};

const std::vector<std::string> English = {"Video placeholder", "Your reward is on its way"};
const std::vector<std::string> Chinese = {"视频占位", "奖励马上就到"};

// The race's own choice of language, over its panels in that language.
TEST_F(VideoPlaceholderLooks, SpeaksTheGamesLanguageWithinTheScreen) {
    engine::Scenes::Load("paunchrally");
    Step();
    InEveryLanguageAndWindow([&](std::string_view in) {
        const bool isChinese = vantric::LocalizationRuntimeManager::Instance()->GetCurrentLanguageID() == "zh";
        EXPECT_EQ(ShownWords(in), isChinese ? Chinese : English) << in;
    });
}

// A scene that has no languages of its own.
TEST_F(VideoPlaceholderLooks, WithoutTheGamesLanguageSpeaksTheDevicesOrElseEnglish) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"zh-CN", Chinese}, {"zh-Hans-SG", Chinese}, {"en-GB", English}, {"fr-FR", English}, {"", English}};
    for (const auto& [locale, words] : cases) {
        engine::Device::SetLocale(locale);
        EXPECT_EQ(ShownWords(locale), words) << locale;
    }
}

}  // namespace
}  // namespace test
