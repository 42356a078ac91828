#include <unistd.h>

#include "engine/reflect/paths.h"
#include "support/process.h"
#include "support/scene_test.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using engine::ExaminePath;
using engine::PathExamination;

/// A folder with a file, a subfolder and a loop of links in it.
class Paths : public testing::Test {
protected:
    Paths() {
        Folder.Write("file", "bytes");
        fs::create_directory(Folder.Path() / "folder");
        fs::create_symlink("loop_b", Folder.Path() / "loop_a");
        fs::create_symlink("loop_a", Folder.Path() / "loop_b");
    }

    /// For EXPECT_EXIT, in the child process: prints the failure in brackets and ends with code 0.
    [[noreturn]] static void EndWithFailureOf(const fs::path& path) {
        std::cerr << "[" << ExaminePath(path).Failure << "]";
        std::_Exit(0);
    }

    TemporaryFolder Folder;
};

TEST_F(Paths, AreExaminedWithoutThrowing) {
    const std::string tooLong(5000, 'a');
    struct Case {
        std::string Path;
        fs::file_type Type;
        std::string Failure;
    };
    const Case cases[] = {{"file", fs::file_type::regular, ""},
                          {"folder", fs::file_type::directory, ""},
                          {"none", fs::file_type::not_found, ""},
                          {"none/file", fs::file_type::not_found, ""},
                          {tooLong, fs::file_type::none, "File name too long"},
                          {"folder/" + tooLong, fs::file_type::none, "File name too long"},
                          {"file/inside", fs::file_type::none, "Not a directory"},
                          {"loop_a", fs::file_type::none, "Too many levels of symbolic links"},
                          {"loop_a/file", fs::file_type::none, "Too many levels of symbolic links"}};
    for (const auto& [path, type, failure] : cases) {
        const PathExamination found = ExaminePath(Folder.Path() / path);
        EXPECT_EQ(found.Type, type) << path.substr(0, 20);
        EXPECT_EQ(found.Failure, failure) << path.substr(0, 20);
    }
    EXPECT_TRUE(ExaminePath("").IsMissing());
}

TEST_F(Paths, AFolderThatMayNotBeEnteredIsAFailure) {
    const fs::path locked = Folder.Path() / "folder";
    Folder.Write("folder/inside", "bytes");
    fs::permissions(locked, fs::perms::none);
    const auto examineAsOrdinaryUser = [&] {
        BecomeOrdinaryUser();
        EndWithFailureOf(locked / "inside");
    };
    EXPECT_EXIT(examineAsOrdinaryUser(), testing::ExitedWithCode(0), "\\[Permission denied\\]");
    fs::permissions(locked, fs::perms::owner_all);
}

TEST_F(Paths, ARelativePathInARemovedWorkingFolderIsAFailure) {
    const fs::path gone = Folder.Path() / "folder";
    const auto examineThere = [&] {
        if (chdir(gone.c_str()) != 0 || rmdir(gone.c_str()) != 0) std::_Exit(2);
        EndWithFailureOf("file");
    };
    EXPECT_EXIT(examineThere(), testing::ExitedWithCode(0), "\\[the working folder cannot be found: .+\\]");
}

}  // namespace
}  // namespace test
