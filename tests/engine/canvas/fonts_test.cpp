#include "engine/canvas/internal/fonts.h"
#include "support/odd_files.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;
using FontFiles = SceneTest;

// A face was opened by its path: a FIFO among the fonts held the first text that needed it for good, and a link to
// /dev/zero was read until memory ran out.
TEST_F(FontFiles, AFontFileThatIsNoFileOrTooLargeIsRefusedWithItsReason) {
    const TemporaryFolder folder;
    const std::vector<OddFile> oddities = MakeOddFiles(folder.Path() / "odd", ".ttf");
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", folder.Path() / "plain.ttf");
    Fonts fonts(folder.Path());
    const Ref<FontAsset> font = CreateAsset<FontAsset>();

    font->File = "plain.ttf";
    EXPECT_NE(fonts.FaceOf(font.Get(), false).GlyphOf('a').Index, 0u);
    for (const auto& [path, reason] : oddities) {
        font->File = path.filename();
        // The search for a font walks into folders, so a folder of the font's name is no font found.
        const bool isFolder = std::filesystem::is_directory(path);
        const std::string refusal = isFolder ? "the font file \"" + font->File + "\" is not under"
                                             : "the font file " + path.string() + " cannot be read: " + reason;
        EXPECT_THAT([&] { fonts.FaceOf(font.Get(), false); }, testing::ThrowsMessage<DataError>(HasSubstr(refusal)));
    }
}

}  // namespace
}  // namespace test
