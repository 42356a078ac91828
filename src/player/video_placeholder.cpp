/*
 * Stands in for a video: it shows an object with a progress bar for a set time and then posts the
 * result for a watched one. Show loads and copies the object and starts its routine, while
 * WhenCreated replaces the keys in its texts with words. The words come from the placeholder's own
 * language data, and the game's localization is asked just for the language.
 */
#include "player/video_placeholder.h"

#include "core/util/timed_loop.h"
#include "publishing/china/channel_activity.h"
#include "ui/localization/localization_runtime_manager.h"

namespace player {
namespace {

using vantric::LocalizationDataManager;
using vantric::LocalizationRuntimeManager;

/// The language that the game has chosen for its texts; empty when it has chosen none.
std::string GamesLanguage() {
    // Asking this first means that Instance() is called only when there is one.
    if (!LocalizationRuntimeManager::HasRawInstance()) return {};
    const LocalizationRuntimeManager& manager = *LocalizationRuntimeManager::Instance();
    const int index = manager.CurrentLanugageIndex;
    if (!manager.LocalizationDataManager || index < 0 || index >= manager.LanguageCount) return {};
    return manager.GetCurrentLanguageID();
}

/// The game's language, if it is among them; else the one that the device's locale asks for.
int ChosenLanguage(const LocalizationDataManager& languages) {
    const std::vector<vantric::LanguageData>& list = languages.LanguageDataList;
    const auto games = std::ranges::find(list, GamesLanguage(), &vantric::LanguageData::LanguageID);
    // The distance from the start of the list is the index that LoadLanguage takes.
    return games != list.end() ? static_cast<int>(games - list.begin()) : languages.GetLanguageIndexByLanguageID();
}

}  // namespace

ENGINE_DESCRIBE(VideoPlaceholder, Duration, Progress, Languages, Texts)

void VideoPlaceholder::Show() {
    const auto video = engine::Instantiate(engine::Content::Load<VideoPlaceholder>("common/video_placeholder"));
    // A scene change would otherwise take the object along, and its routine would never post the
    // result.
    video->GetSceneObject().KeepAcrossLoads();
    video->StartRoutine(video->PlayCRT());
}

void VideoPlaceholder::WhenCreated() {
    if (!Languages) return;
    const vantric::Translations words = Languages->LoadLanguage(ChosenLanguage(*Languages));
    for (const auto& text : Texts) {
        // The text is both the key and the place for the words, so this works once per text. A key
        // without words stays visible and is logged.
        const auto found = words.find(text->GetText());
        if (found == words.end()) {
            engine::Log::Error(engine::Format("No words for the key {0}", engine::Quoted(text->GetText())), this);
        } else {
            text->SetText(found->second);
        }
    }
}

engine::Routine VideoPlaceholder::PlayCRT() {
    for (vantric::TimedLoop loop(Duration, vantric::TimeBase::Real); loop.IsRunning(); co_await engine::NextFrame()) {
        Progress->SetFill(loop.Progress());
        loop.Advance();
    }
    // The result is posted before the object that runs this routine is destroyed.
    vantric::IChannelActivity::PostResult(vantric::FromAndroid::onResult, vantric::VideoWatchedCode);
    engine::Destroy(GetSceneObject());
}

}  // namespace player
