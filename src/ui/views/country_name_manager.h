#pragma once

#include "core/services/singleton_mono.h"
#include "engine/render/sprite.h"

namespace vantric {

/// A country's flag and the names of racers from it.
struct CountryNameData {
    engine::Ref<engine::Sprite> CountrySprite;
    std::vector<std::string> CountryNames;

    ENGINE_STRUCT(CountryNameData)
};

/// Names race opponents after countries, using every name once before any comes again.
class CountryNameManager : public SingletonMono<CountryNameManager> {
public:
    /// A line for each country, in list order: a first field that is skipped, then names, all separated by ";".
    engine::Ref<engine::TextAsset> TextAsset;
    std::vector<CountryNameData> CountryNameDataList;

    /// Replaces each country's names by those of its line.
    void ParseTextAsset();
    /// Empty for an index outside the list.
    engine::Ref<engine::Sprite> GetImageForCountryIndex(int index) const;
    /// Makes both lists `count` long: a name for each place, and the index of the name's country.
    void GenerateData(int count, std::vector<std::string>& carNames, std::vector<int>& carCountryIndices) const;

    ENGINE_CLASS(CountryNameManager, engine::Component)
};

}  // namespace vantric
