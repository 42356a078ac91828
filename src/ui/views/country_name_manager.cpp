/*
 * Keeps a list of names for each country and deals them out at random, each with its country's
 * index. Parsing replaces the names in the list that dealing reads, so it has to come first when
 * the names are to come from the text.
 */
#include "ui/views/country_name_manager.h"

#include "core/util/check_index.h"
#include "core/util/list_utility_hyp.h"

namespace vantric {

ENGINE_DESCRIBE(CountryNameData, CountrySprite, CountryNames)
ENGINE_DESCRIBE(CountryNameManager, Instance, TextAsset, CountryNameDataList, ParseTextAsset, GetImageForCountryIndex)

void CountryNameManager::ParseTextAsset() {
    if (!TextAsset) return;
    std::vector<std::string> lines = engine::Split(TextAsset->Text, '\n');
    // Dropped before counting, since an empty line would shift all later lines onto the wrong
    // country.
    std::erase_if(lines, [](const std::string& line) { return line.empty(); });
    for (int i = 0; i < std::ssize(lines); ++i) {
        // Lines beyond the last country end the parsing; the countries before them keep their new
        // names.
        if (!CheckIndex(CountryNameDataList, i, "CountryNameDataList", this)) return;
        std::vector<std::string>& names = CountryNameDataList[i].CountryNames;
        names.clear();
        const std::vector<std::string> fields = engine::Split(lines[i], ';');
        for (size_t field = 1; field < fields.size(); ++field) names.emplace_back(engine::Trim(fields[field]));
    }
}

engine::Ref<engine::Sprite> CountryNameManager::GetImageForCountryIndex(int index) const {
    if (!CheckIndex(CountryNameDataList, index, "CountryNameDataList", this)) return {};
    return CountryNameDataList[index].CountrySprite;
}

// Each name is coded as country × stride + name, in one bag that is emptied at random and then refilled.
void CountryNameManager::GenerateData(int count, std::vector<std::string>& carNames,
                                      std::vector<int>& carCountryIndices) const {
    carNames.assign(std::max(count, 0), {});
    carCountryIndices.assign(std::max(count, 0), 0);
    int stride = 0;
    // The sum exceeds every name's index, so division and remainder recover both parts of a code.
    // Countries with 2 and 3 names give a stride of 7, and code 9 is then country 1, name 2.
    for (const CountryNameData& country : CountryNameDataList) stride += std::ssize(country.CountryNames) + 1;
    std::vector<int> everyCode;
    for (int country = 0; country < std::ssize(CountryNameDataList); ++country) {
        const int names = std::ssize(CountryNameDataList[country].CountryNames);
        for (int name = 0; name < names; ++name) everyCode.push_back(country * stride + name);
    }
    if (count > 0 && !CheckNotEmpty(everyCode, "The list of names", this)) return;

    std::vector<int> bag = everyCode;
    for (int place = 0; place < count; ++place) {
        // With 5 names and a count of 7, the first five places use up the bag and the last two
        // draw from a fresh one.
        if (bag.empty()) bag = everyCode;
        const int code = ListUtilityHyp::RemoveAtRandomIndexAndReturn(bag);
        carCountryIndices[place] = code / stride;
        carNames[place] = CountryNameDataList[code / stride].CountryNames[code % stride];
    }
}

}  // namespace vantric
