#include <gtest/gtest.h>

#include <filesystem>

#include "support/project_paths.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// The compiler cache hands objects from one checkout of the tree to another, so an object names the files of the tree
// from its root: a failing check then points into the checkout that runs it, not into the one that compiled it first.
TEST(BuildPaths, FilesAreNamedFromTheTreesRoot) {
    const fs::path named = __FILE__;
    const fs::path root = ContentFolder().parent_path();
    EXPECT_EQ(named, "tests/engine/build_paths_test.cpp");
    // From the root of the tree that was configured, the name leads to the file.
    EXPECT_TRUE(named.is_relative() && fs::exists(root / named)) << named << " from " << root;
}

}  // namespace
}  // namespace test
