#include <gtest/gtest.h>

namespace test {
namespace {

// The compiler cache hands objects from one checkout of the tree to another, so an object names the files of the tree
// from its root: a failing check then points into the checkout that runs it, not into the one that compiled it first.
TEST(BuildPaths, FilesAreNamedFromTheTreesRoot) {
    EXPECT_STREQ(__FILE__, "tests/engine/build_paths_test.cpp");
    EXPECT_STREQ(testing::UnitTest::GetInstance()->current_test_info()->file(), __FILE__);
}

}  // namespace
}  // namespace test
