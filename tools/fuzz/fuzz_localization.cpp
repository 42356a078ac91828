// Feeds a localization text file: the input is the one file of the only language. The language is loaded, and each of
// its values is filled in and laid out as a text would show it.
#include "engine/canvas/text.h"
#include "engine/scene/scenes.h"
#include "fuzz_world.h"
#include "ui/localization/localization_runtime_manager.h"

namespace {

constexpr std::string_view Settings = R"({"class": "LocalizationDataManager", "ResourcesFolderPrefix": "fuzz/",
    "LanguageDataList": [{"LanguageID": "en", "RootFolderLocation": "en", "LanguageIDsList": ["en"]}]})";

constexpr std::string_view Scene = R"({"objects": [
    {"name": "Words", "components": [{"class": "LocalizationRuntimeManager",
                                      "LocalizationDataManager": "@fuzz/settings"}]},
    {"name": "Label", "components": [{"class": "RectTransform", "SizeDelta": [300, 100]}, {"class": "Text"}]}]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzWorld world;
    world.WriteContent("fuzz/settings.json", Settings);
    world.WriteContent("fuzz/en/all.txt", fuzz::AsText(data, size));
    const auto objects = engine::Scenes::AddFromText(Scene);
    const auto words = vantric::LocalizationRuntimeManager::Instance();
    const auto label = objects.at(1)->GetComponent<engine::Text>();
    world.Step();

    for (const auto& [key, value] : words->Data.at(0)) {
        label->SetText(words->GetCurrentLanguageValueForKey(key, {}, {"7", "{1}"}));
        label->CharacterCount();
        label->LineCount();
        label->TextSize();
    }
    world.Step();
    return 0;
}
