/*
 * Adds and removes prioritised requests on a boolean property and checks the order it keeps and
 * what its listener hears.
 */
#include "core/progression/priority_property.h"

#include "support/scene_test.h"

namespace test {
namespace {

TEST(PriorityProperty, AnnouncesWinningRequestsAndEveryRemoval) {
    vantric::PriorityPropertyBool property;
    std::vector<bool> heard;
    const vantric::PriorityPropertyBool::ValueChanged listener([&](bool value) { heard.push_back(value); });
    EXPECT_TRUE(property.Subscribe(listener));
    EXPECT_FALSE(property.Subscribe(listener));
    property.AddValue(3, true);
    property.AddValue(-1, false);
    EXPECT_FALSE(property.AddValue(3, false));
    EXPECT_THAT(property.GetPriorities(), ElementsAre(-1, 3));
    EXPECT_THAT(property.GetValues(), ElementsAre(false, true));
    property.RemoveValue(-1);
    property.RemoveValue(3);
    EXPECT_FALSE(property.RemoveValue(3));
    // Adding 3 announces true and the lower -1 nothing; removing -1 announces true again, and
    // removing 3 falls back to false.
    EXPECT_THAT(heard, ElementsAre(true, true, false));
}

}  // namespace
}  // namespace test
