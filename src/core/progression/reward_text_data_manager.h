#pragma once

#include "engine/engine.h"

namespace vantric {

/// Lists of phrases to cheer a reward with, drawn at random.
class RewardTextDataManager : public engine::Asset {
public:
    /// One list of phrases, and which of them are still to be drawn.
    struct RewardTextData {
        /// Draws every phrase once before any repeats.
        bool NonRepeating = true;
        std::vector<std::string> PhraseList;

        /// Empty when there is nothing to draw from.
        std::string GetPhrase();

        ENGINE_STRUCT(RewardTextData)

    private:
        /// The phrases not yet drawn.
        std::vector<int> _indices;
    };

    std::vector<RewardTextData> DataList;

    /// From the first list when there is no list at the index.
    std::string GetRandomPhraseForIndex(int index);

    ENGINE_CLASS(RewardTextDataManager, engine::Asset)
};

}  // namespace vantric
