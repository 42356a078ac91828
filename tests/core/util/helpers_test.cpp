/*
 * Checks the random helpers by properties that hold for whatever numbers are drawn: the same
 * elements, a kept order, and the bounds of a roll.
 */
#include "core/services/common_tool.h"
#include "core/util/list_utility_hyp.h"
#include "core/util/random_utility_hyp.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace vantric;
using StaticHelpers = SceneTest;

TEST_F(StaticHelpers, ShufflingPermutesAndSubsamplingKeepsTheOrder) {
    std::vector<int> list;
    ListUtilityHyp::FillWithIndices(list, 20);
    const std::vector<int> some = ListUtilityHyp::SubsampleToCountToNewList(list, 5);
    EXPECT_EQ(some.size(), 5u);
    EXPECT_TRUE(std::ranges::is_sorted(some));

    std::vector<int> shuffled = list;
    ListUtilityHyp::Shuffle(shuffled);
    // A shuffle may by chance return the same order, but with 20 distinct elements that is one
    // chance in 20 factorial.
    EXPECT_NE(shuffled, list);
    EXPECT_TRUE(std::ranges::is_permutation(shuffled, list));
    EXPECT_THROW(ListUtilityHyp::GetAtRandomIndex(std::vector<int>()), engine::Error);
}

TEST_F(StaticHelpers, RollsReachTheirEndsAndNoFurther) {
    std::set<int> seen;
    // With 300 rolls, missing one of the three values is practically impossible.
    for (int i = 0; i < 300; ++i) {
        seen.insert(RandomUtilityHyp::RandomInclusiveFromMeTo(2, 4));
        ASSERT_TRUE(CommonTool::Probability(100));
        ASSERT_FALSE(CommonTool::Probability(0.99f));
    }
    EXPECT_THAT(seen, ElementsAre(2, 3, 4));
}

}  // namespace
}  // namespace test
