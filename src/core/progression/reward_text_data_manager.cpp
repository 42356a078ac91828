/*
 * Picks random phrases from one of several lists. A non-repeating list keeps a pool of indices
 * that shrinks with each draw and is refilled once it runs out.
 */
#include "core/progression/reward_text_data_manager.h"

#include "core/util/check_index.h"
#include "core/util/list_utility_hyp.h"

namespace vantric {

ENGINE_DESCRIBE(RewardTextDataManager::RewardTextData, NonRepeating, PhraseList, GetPhrase)
ENGINE_DESCRIBE(RewardTextDataManager, DataList, GetRandomPhraseForIndex)

std::string RewardTextDataManager::RewardTextData::GetPhrase() {
    if (PhraseList.empty()) {
        if (NonRepeating) engine::Log::Error("A non-repeating phrase list is empty.");
        return {};
    }
    if (!NonRepeating) return ListUtilityHyp::GetAtRandomIndex(PhraseList);
    // Phrases added while the pool still holds indices wait for the next refill.
    if (_indices.empty()) ListUtilityHyp::FillWithIndices(_indices, static_cast<int>(PhraseList.size()));
    // The index leaves the pool even if it proves stale, so the retry below cannot meet it again
    // before a refill.
    const int index = ListUtilityHyp::RemoveAtRandomIndexAndReturn(_indices);
    // The list may have shrunk since the pool was filled.
    return index < std::ssize(PhraseList) ? PhraseList[index] : GetPhrase();
}

std::string RewardTextDataManager::GetRandomPhraseForIndex(int index) {
    if (!CheckNotEmpty(DataList, "DataList", this)) return {};
    return DataList[index >= 0 && index < std::ssize(DataList) ? index : 0].GetPhrase();
}

}  // namespace vantric
