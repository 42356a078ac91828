#include <fcntl.h>
#include <unistd.h>

#include "engine/reflect/paths.h"
#include "support/odd_files.h"
#include "support/process.h"
#include "support/scene_test.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using engine::ExaminePath;
using engine::PathExamination;
using engine::ReadOutsideFile;
using engine::WriteOutsideFile;
using testing::StartsWith;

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

    /// What a walk from `start` met, in order of name: each entry from the folder, or "!" and the reason for a folder
    /// that could not be read.
    std::vector<std::string> Walk(const fs::path& start, int mostEntries = 100) const {
        std::vector<std::string> met;
        const auto take = [&](const fs::directory_entry& entry) {
            met.push_back(entry.path().lexically_relative(Folder.Path()).string());
            return std::ssize(met) < mostEntries;
        };
        engine::WalkFolder(start, take, [&](const fs::path& folder, const std::error_code& error) {
            met.push_back("!" + folder.lexically_relative(Folder.Path()).string().substr(0, 20) + ": " +
                          error.message());
        });
        std::ranges::sort(met);
        return met;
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

// The fonts' walk stepped with an increment that throws, so that a folder it could not read ended the game.
TEST_F(Paths, AWalkTakesEveryEntryButFoldersBehindLinksAndNeverThrows) {
    Folder.Write("folder/inside", "bytes");
    Folder.Write("folder/deeper/far", "bytes");
    fs::create_directory_symlink("folder", Folder.Path() / "link");
    const std::string tooLong(5000, 'a');
    const std::pair<fs::path, std::vector<std::string>> cases[] = {
        {"", {"file", "folder/deeper/far", "folder/inside", "link", "loop_a", "loop_b"}},
        {"folder", {"folder/deeper/far", "folder/inside"}},
        {"none", {}},
        {"file", {"!file: Not a directory"}},
        {"loop_a", {"!loop_a: Too many levels of symbolic links"}},
        {tooLong, {"!" + tooLong.substr(0, 20) + ": File name too long"}}};
    for (const auto& [start, met] : cases)
        EXPECT_THAT(Walk(Folder.Path() / start), testing::ElementsAreArray(met)) << start;
    EXPECT_THAT(Walk(Folder.Path(), 1), testing::SizeIs(1));

    // The ordinary user may read all but the one folder.
    fs::permissions(Folder.Path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(Folder.Path() / "folder/deeper", fs::perms::none);
    const auto walkAsOrdinaryUser = [&] {
        BecomeOrdinaryUser();
        std::cerr << "[" << engine::Join(Walk(Folder.Path() / "folder"), ", ") << "]";
        std::_Exit(0);
    };
    EXPECT_EXIT(walkAsOrdinaryUser(), testing::ExitedWithCode(0),
                "\\[!folder/deeper: Permission denied, folder/inside\\]");
    fs::permissions(Folder.Path() / "folder/deeper", fs::perms::owner_all);
}

/// Holds both ends of a FIFO open while it lives, so that opening it for reading or writing finds the other end.
class HeldFifo {
public:
    explicit HeldFifo(const fs::path& path) : _file(open(path.c_str(), O_RDWR | O_NONBLOCK)) {}
    HeldFifo(const HeldFifo&) = delete;
    HeldFifo& operator=(const HeldFifo&) = delete;
    ~HeldFifo() { close(_file); }

private:
    int _file;
};

// Reading a FIFO waited for a writer, and /dev/zero was read until memory ran out.
TEST_F(Paths, OnlyARegularFileWithinTheBoundIsRead) {
    constexpr std::uintmax_t Largest = 1 << 20;
    const std::vector<OddFile> oddities = MakeOddFiles(Folder.Path() / "odd", ".in");
    const HeldFifo held(Folder.Path() / "odd/fifo.in");
    for (const auto& [path, reason] : oddities) {
        const engine::FileReading reading = ReadOutsideFile(path, Largest);
        EXPECT_THAT(reading.Failure, StartsWith(reason)) << path;
        EXPECT_EQ(reading.Bytes, "") << path;
    }

    const std::tuple<std::string, std::uintmax_t, std::string, std::string> cases[] = {
        {"file", 5, "bytes", ""},
        {"file", 4, "", "it is too large: 5 bytes, where at most 4 are read"},
        {"none", Largest, "", "No such file or directory"},
        {"loop_a", Largest, "", "Too many levels of symbolic links"}};
    for (const auto& [path, largest, bytes, failure] : cases) {
        const engine::FileReading reading = ReadOutsideFile(Folder.Path() / path, largest);
        EXPECT_EQ(reading.Bytes, bytes) << path;
        EXPECT_EQ(reading.Failure, failure) << path;
    }
}

// A screenshot was written into whatever its path named: a FIFO without a reader held it for good.
TEST_F(Paths, OnlyARegularFileIsWrittenOverAndOnlyThereIsOneMade) {
    for (const auto& [path, reason] : MakeOddFiles(Folder.Path() / "odd", ".out")) {
        // A file of any size is written over.
        if (path.stem() == "large") continue;
        EXPECT_THAT(WriteOutsideFile(path, "new"), StartsWith(reason)) << path;
    }
    {
        const HeldFifo held(Folder.Path() / "odd/fifo.out");
        EXPECT_EQ(WriteOutsideFile(Folder.Path() / "odd/fifo.out", "new"), "it is a FIFO");
    }
    EXPECT_EQ(WriteOutsideFile(Folder.Path() / "none/file", "new"), "No such file or directory");

    for (const std::string file : {"file", "made"}) {
        EXPECT_EQ(WriteOutsideFile(Folder.Path() / file, "ab"), "") << file;
        EXPECT_EQ(Folder.Read(file), "ab") << file;
    }
}

}  // namespace
}  // namespace test
