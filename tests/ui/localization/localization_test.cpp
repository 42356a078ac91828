/*
 * Tests how translations are read from text files, how a language is chosen and stored, and how
 * bound widgets follow it. The main fixture writes a data asset with three languages; loading a
 * language walks its folder and merges the files into one map ordered by key. The runtime manager
 * picks a language when it is added, answers look-ups and announces switches, which the binders
 * pass on to their widgets. Faults are expected to leave a log message and a default, not an
 * exception. Two guard types make files unreadable for the length of a scope and undo it at its
 * end.
 */
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>

#include "engine/device/store.h"
#include "engine/render/drawing.h"
#include "engine/scene/scenes.h"
#include "support/scene_test.h"
#include "ui/localization/localization_runtime_manager.h"
#include "ui/localization/localization_text_binders.h"

namespace test {
namespace {

using namespace vantric;
using engine::Ref;
using testing::Contains;
using testing::Pair;

/// Leaves the process room for one more open file while it lives: a walk can open a folder, but no folder inside it.
/// Root reads every folder whatever its permissions, but no process opens more files than its limit.
class RoomForOneMoreFile {
public:
    // Works with the lowest-free-number rule for descriptors. If 7 is the highest in use and 5 is
    // free, the first filler takes 5 and the next open gives 8, which ends the loop. Closing 8 and
    // setting the limit to 9 leaves 8 as the one number that can be opened.
    RoomForOneMoreFile() {
        getrlimit(RLIMIT_NOFILE, &_limit);
        int highest = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            highest = std::max(highest, std::stoi(entry.path().filename()));
        }
        // A new file takes the lowest free number, so the gaps below the highest are filled first.
        for (int file = open("/dev/null", O_RDONLY); file <= highest; file = open("/dev/null", O_RDONLY)) {
            _fillers.push_back(file);
        }
        close(highest + 1);
        // The soft limit alone is lowered. The hard limit stays as it was, so the destructor can
        // raise the soft one again without special rights.
        const rlimit tight{static_cast<rlim_t>(highest + 2), _limit.rlim_max};
        setrlimit(RLIMIT_NOFILE, &tight);
    }
    // A copy would close the same fillers a second time, and by then their numbers could belong to
    // other files.
    RoomForOneMoreFile(const RoomForOneMoreFile&) = delete;
    RoomForOneMoreFile& operator=(const RoomForOneMoreFile&) = delete;
    ~RoomForOneMoreFile() {
        setrlimit(RLIMIT_NOFILE, &_limit);
        for (const int file : _fillers) close(file);
    }

private:
    rlimit _limit{};
    std::vector<int> _fillers;
};

/// While it lives, this thread reads only the files that their permissions let it read, as a normal user does: root
/// gives up its power to read every file, and takes it back at the end.
class WithoutPowerToReadEveryFile {
public:
    WithoutPowerToReadEveryFile() {
        syscall(SYS_capget, &_header, _saved.data());
        auto lowered = _saved;
        // Both capabilities have numbers below 32, so their bits are in the first of the two
        // words. The permitted set is left alone, which is what lets the destructor raise the
        // effective set again. For a user without these powers the bits are already clear and
        // nothing changes.
        lowered[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH);
        syscall(SYS_capset, &_header, lowered.data());
    }
    WithoutPowerToReadEveryFile(const WithoutPowerToReadEveryFile&) = delete;
    WithoutPowerToReadEveryFile& operator=(const WithoutPowerToReadEveryFile&) = delete;
    ~WithoutPowerToReadEveryFile() { syscall(SYS_capset, &_header, _saved.data()); }

private:
    // Process id 0 means the calling thread, so the guard has to be created and destroyed on the
    // same thread.
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> _saved{};
};

/// Three languages. English and Chinese have texts and a font each; only English has the picture "flag".
class LocalizationTest : public SceneTest {
protected:
    LocalizationTest() {
        WriteContent("words/en/all.txt", "play;;Play\ncoins;;{0} coins\nstray;;a { b\nfar;;{0} {7}\n");
        WriteContent("words/zh/all.txt", "play;;开始\ncoins;;{0}金币\n");
        WriteContent("words/pt/all.txt", "play;;Jogar");
        for (const std::string font : {"latin", "han", "plain"}) {
            WriteContent("words/" + font + ".json", R"({"class": "FontAsset"})");
        }
        // The languages differ on purpose: zh is the default at index 1, pt has no font and no
        // picture, and en names no SystemLanguage. The tests refer to them by index: en 0, zh 1,
        // pt 2.
        WriteContent("words/data.json", R"({"class": "LocalizationDataManager", "ResourcesFolderPrefix": "words/",
            "DefaultLanguageIndex": 1, "DefaultFontAsset": {"FontAsset": "@words/plain"},
            "DefaultLocalizationSprite": "@vorplunch/icons/coin",
            "LanguageSpriteData": [{"Key": "flag", "LanguageSpriteDataList": [
                {"LanguageID": "en", "Sprite": "@vorplunch/icons/heart"},
                {"LanguageID": "zh", "Sprite": "@vorplunch/icons/hand"}]}],
            "LanguageDataList": [
                {"LanguageID": "en", "RootFolderLocation": "en", "LanguageIDsList": ["en"],
                 "FontDataAssetList": [{"FontAsset": "@words/latin"}]},
                {"LanguageID": "zh", "RootFolderLocation": "zh", "SystemLanguage": "ChineseSimplified",
                 "FontDataAssetList": [{"FontAsset": "@words/han", "Material": "@common/materials/text"}]},
                {"LanguageID": "pt", "RootFolderLocation": "pt", "SystemLanguage": "Portuguese",
                 "LanguageIDsList": ["PT-br"]}]})");
    }

    // Gives the shared asset, not a copy: what a test changes through it is seen by later calls
    // and by the manager.
    static Ref<LocalizationDataManager> Data() { return Get<LocalizationDataManager>("@words/data"); }
    static Ref<engine::FontAsset> Font(const std::string& name) { return Get<engine::FontAsset>("@words/" + name); }

    Ref<LocalizationRuntimeManager> Start(LanguageDetectionMode mode = LanguageDetectionMode::LanguageID) {
        // The mode must be set before the manager is added, because the manager has already chosen
        // its language when Add returns.
        Data()->LanguageDetectionMode = mode;
        return Add<LocalizationRuntimeManager>(R"("LocalizationDataManager": "@words/data")");
    }

    Translations Parse(std::string_view bytes) {
        // Replaces all.txt alone, so other files that a test wrote into the pt folder are read
        // along with it.
        WriteContent("words/pt/all.txt", bytes);
        return Data()->LoadLanguage(2);
    }

    template <class Binder>
    Ref<Binder> Bind(std::string_view widget, std::string_view fields) {
        // The doubled braces are literal ones for Format. The fields follow a comma, so at least
        // one is needed; the binder finds the widget on its own object without being told.
        return Load(engine::Format(R"({{"components": [{{"class": "RectTransform"}}, {{"class": "{0}"}},
                                                      {{"class": "{1}", {2}}}]}})",
                                   widget, Binder::StaticClass().Name(), fields))
            ->template GetComponent<Binder>();
    }
};

TEST_F(LocalizationTest, ReadsEveryFormOfLineWithEitherLineEndingAndAByteOrderMark) {
    // Spaces around key and value are dropped, and so is an empty piece: "c;;;;3" gives 3. In
    // "d;;;4" the first two semicolons divide and the third stays in the value. A value of "$"
    // stands for the key itself, so f gives "f".
    const std::string lines = "# note;;x\na;;1\n\n b ;; 2 \nc;;;;3\nd;;;4\ne;;x_newline_y\nf;; $ \n";
    // A mark left in place would hide the "#" of the first line, and the note would turn up as an
    // entry.
    for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
        for (const char* ending : {"\n", "\r\n", "\r"}) {
            EXPECT_THAT(Parse(mark + engine::ReplaceAll(lines, "\n", ending)),
                        ElementsAre(Pair("a", "1"), Pair("b", "2"), Pair("c", "3"), Pair("d", ";4"), Pair("e", "x\ny"),
                                    Pair("f", "f")));
        }
    }
    EXPECT_THAT(Parse("\uFEFFkey;;value"), ElementsAre(Pair("key", "value")));
}

TEST_F(LocalizationTest, ReportsFaultyLinesByNumberAndKeepsTheValueOfTheFirstFile) {
    WriteContent("words/pt/zebra.txt", "k;;late");
    // A CR LF pair counts as one line end, or the line numbers below would be doubled. A "#" after
    // spaces does not start a comment, and a line needs exactly two pieces: "k;;" has one and
    // "k;;a;;b" has three.
    EXPECT_THAT(Parse("\r\n  # note\r\nk;;\r\nk;;a;;b\r\nk;;early"), ElementsAre(Pair("k", "early")));
    EXPECT_EQ(Logged("Invalid line in file \"all\" line 2 \"  # note\"\nnot a comment (#) nor a delimited line (;;)"),
              1);
    EXPECT_EQ(Logged("line 3 \"k;;\"\nwrong amount of delimited (by \";;\") content = 1"), 1);
    EXPECT_EQ(Logged("content = 3"), 1);
    EXPECT_EQ(Logged("Warning line in file \"zebra\" line 1 \"k;;late\"\n"
                     "Key = \"k\" already present with value = \"early\" new value = \"late\""),
              1);

    Data()->ResourcesFolderPrefix = "nowhere/";
    EXPECT_THAT(Data()->LoadLanguage(0), IsEmpty());
    EXPECT_EQ(Logged("No text files found for language index=0 at location=\"nowhere/en\""), 1);
}

// A folder that could not be opened once ended the walk with an exception, and the language had no texts at all.
TEST_F(LocalizationTest, WhatCannotBeReadIsSkippedWithAWarningThatNamesItAndTheRestIsRead) {
    WriteContent("words/pt/later/more.txt", "more;;Mais");
    WriteContent("words/pt/zebra.txt", "last;;Fim");
    const std::filesystem::path folder = Folder().Path() / "content/words/pt";
    std::filesystem::create_symlink("nowhere.txt", folder / "gone.txt");
    // Opening a pipe that nobody writes to would block for ever, so the loader has to see what it
    // is before it opens it.
    ASSERT_EQ(mkfifo((folder / "pipe.txt").c_str(), 0644), 0);

    // Read in full first, which also readies the sanitizers' checks: under the limit they could not open a file.
    const Ref<LocalizationDataManager> data = Data();
    EXPECT_THAT(data->LoadLanguage(2), Contains(Pair("more", "Mais")));
    Translations translations;
    {
        // The walk holds the one free descriptor for the pt folder, so "later" inside it cannot be
        // opened. Reading all.txt and zebra.txt needs that descriptor too, so the folder must be
        // closed by then.
        const RoomForOneMoreFile room;
        translations = data->LoadLanguage(2);
    }
    EXPECT_THAT(translations, ElementsAre(Pair("last", "Fim"), Pair("play", "Jogar")));
    EXPECT_EQ(Logged("\"words/pt/later\" is skipped"), 1);
    for (const std::string skipped : {"gone.txt", "pipe.txt"}) {
        // Twice, because both loads meet these two, while "later" fails in the second load alone.
        EXPECT_EQ(Logged("\"words/pt/" + skipped + "\" is skipped"), 2) << skipped;
    }
}

// One file that could not be read lost the whole language: every key showed as itself.
TEST_F(LocalizationTest, AFileThatCannotBeReadIsSkippedWithOneWarningAndTheOthersAreRead) {
    WriteContent("words/pt/b.txt", "lost;;Perdido");
    WriteContent("words/pt/zebra.txt", "last;;Fim");
    WriteContent("words/pt/empty.txt", "");
    // Not valid UTF-8: the bytes are expected to come through unchanged in key and value.
    WriteContent("words/pt/latin.txt", "ol\xE1;;Ol\xE1");
    // A folder whose name ends in .txt must be walked into, not read as a text.
    WriteContent("words/pt/folder.txt/inner.txt", "inner;;Dentro");
    const std::filesystem::path folder = Folder().Path() / "content/words/pt";
    std::filesystem::permissions(folder / "b.txt", std::filesystem::perms::none);
    std::filesystem::create_symlink("nowhere.txt", folder / "gone.txt");

    Translations translations;
    {
        const WithoutPowerToReadEveryFile asNormalUser;
        translations = Data()->LoadLanguage(2);
    }
    EXPECT_THAT(translations, ElementsAre(Pair("inner", "Dentro"), Pair("last", "Fim"), Pair("ol\xE1", "Ol\xE1"),
                                          Pair("play", "Jogar")));
    EXPECT_EQ(Logged("The text \"words/pt/b.txt\" is skipped: "), 1);
    EXPECT_EQ(Logged("b.txt: cannot be read: Permission denied"), 1);
    EXPECT_EQ(Logged("\"words/pt/gone.txt\" is skipped"), 1);
    EXPECT_EQ(Logged("No text files found"), 0);
}

// A repeated key once logged both of its values whole, and a value of ten million bytes filled the log twice.
TEST_F(LocalizationTest, AFaultyLineIsQuotedShortWithItsHiddenBytesShown) {
    const std::string huge(10'000'000, 'v');
    // The second line repeats the key, so one message quotes both values: the long one cut after
    // 80 characters with its size in bytes, the short one whole with its unprintable bytes as hex.
    Parse("k;;" + huge + "\nk;;la\x01te\xFF\nbad\x85");
    const std::string cut = "\"" + std::string(80, 'v') + "…\" (";
    EXPECT_EQ(Logged("line 2 \"k;;la\\x01te\\xff\"\nKey = \"k\" already present with value = " + cut +
                     "10000000 bytes) new value = \"la\\x01te\\xff\""),
              1);
    EXPECT_EQ(Logged("line 3 \"bad\\x85\"\nnot a comment"), 1);
    EXPECT_EQ(Logged(huge), 0);
}

TEST_F(LocalizationTest, SurvivesFilesOfNoise) {
    Data()->DoLogToConsole = false;
    // The length is given because the alphabet holds a zero byte, at which a plain literal would
    // end.
    const std::string_view alphabet(";;;\r\n#${}0_a \0\xEF\xBB\xBF\xFF", 18);
    for (int round = 0; round < 100; ++round) {
        // Lengths run from 0 to 297 bytes, so the empty file is covered as well.
        std::string noise(round * 3, ' ');
        for (char& byte : noise) byte = alphabet[engine::Random::Range(0, static_cast<int>(alphabet.size()))];
        EXPECT_NO_THROW(Parse(noise));
    }
}

TEST_F(LocalizationTest, HostileTextsAreShownWithoutHarm) {
    // In turn: extreme and nested size tags, byte sequences that UTF-8 forbids, placeholders with
    // overflowing, signed and unclosed numbers, a zero byte, and a very long line.
    const std::string lines[] = {"big;;<size=99999>huge<size=1e30>x</size></size>",
                                 "bad;;\xC0\xAF\xED\xA0\x80\xF8\x88\x80\x80\x80\xFF",
                                 "far;;{99999999999999999999} {-1} {+0} {0", "nul;;a" + std::string(1, '\0') + "b",
                                 "long;;" + std::string(100'000, 'w') + "_newline_"};
    WriteContent("words/pt/all.txt", engine::Join(lines, "\n"));
    const auto manager = Start();
    manager->SetLanguage("pt");
    for (const std::string key : {"big", "bad", "far", "nul", "long"}) {
        const auto mesh = Bind<LocalizationUITextAssign>(
            "MeshText", engine::Format(R"("UseLegacyText": false, "ContentKey": "{0}", "Params": ["1"])", key));
        const auto legacy = Bind<LocalizationUITextAssign>("Text", engine::Format(R"("ContentKey": "{0}")", key));
        EXPECT_FALSE(mesh->MeshText->GetText().empty()) << key;
        EXPECT_EQ(legacy->LegacyText->GetText(), manager->GetCurrentLanguageValueForKey(key)) << key;
    }
    Step(2);
    // The mesh binder passes a parameter, so "far" fails to be filled in once; the legacy binder
    // passes none and shows the value as it is.
    EXPECT_EQ(Logged("cannot be filled in"), 1);
}

TEST_F(LocalizationTest, DetectsTheLanguageByLocaleOrByTheDevicesLanguage) {
    // Columns are the locale, the index by locale and the index by system language. Case and
    // separator do not matter, so "PT-br" matches pt_BR. A listed "en" covers en_GB, but "PT-br"
    // does not cover a bare "pt", which falls back to the default 1.
    const std::tuple<const char*, int, int> cases[] = {{"en_GB", 0, 0}, {"pt_BR", 2, 2}, {"pt", 1, 2}, {"fr-FR", 1, 1}};
    for (const auto& [locale, byLocale, byLanguage] : cases) {
        engine::Device::SetLocale(locale);
        EXPECT_EQ(Data()->GetLanguageIndexByLanguageID(), byLocale) << locale;
        EXPECT_EQ(Data()->GetLanguageIndexBySystemLanguage(), byLanguage) << locale;
    }
    // The loop leaves the device at fr-FR, which no language matches, so the manager starts with
    // the default, zh.
    EXPECT_EQ(Start()->GetCurrentLanguageID(), "zh");
    EXPECT_EQ(engine::Store::GetText("language"), "zh");
}

TEST_F(LocalizationTest, SwitchesRoundTheLanguagesAndRestoresTheChoice) {
    const auto manager = Start(LanguageDetectionMode::ChosenAndSave);
    EXPECT_EQ(Logged("SaveLoadManager - no value for key \"language\""), 1);
    EXPECT_THAT(manager->IsDataLoadedList, ElementsAre(true, false, false));
    Heard changes(manager->OnLanguageChanged);
    // 0 is already current, and -1 and 3 are out of range, so none of them is announced. The steps
    // after it wrap round: back from 0 to 2, then on from 2 to 0.
    for (const int ignored : {0, -1, 3}) manager->SetLanguage(ignored);
    manager->SetPrevLanguage();
    manager->SetNextLanguage();
    manager->SetLanguage("pt");
    EXPECT_THAT(changes.Values(), ElementsAre(std::tuple(0, 2), std::tuple(2, 0), std::tuple(0, 2)));

    Restart();
    const auto restored = Start(LanguageDetectionMode::ChosenAndSave);
    EXPECT_EQ(restored->LoadedLanguageIndex(), 2);
    EXPECT_EQ(restored->GetCurrentLanguageValueForKey("play"), "Jogar");
}

TEST_F(LocalizationTest, TheFirstManagerOutlastsSceneLoadsAndLaterOnes) {
    const auto first = Start();
    // This manager names no data asset, so if it took over, the texts would be lost.
    WriteContent("next/scene.json", R"({"objects": [{"components": [{"class": "LocalizationRuntimeManager"}]}]})");
    engine::Scenes::Load("next");
    Step();
    EXPECT_THAT(engine::FindAll<LocalizationRuntimeManager>(), ElementsAre(first));
}

TEST_F(LocalizationTest, FailedLookUpsAreLoggedAndGiveDefaults) {
    const auto manager = Start();
    // A value that cannot be filled in is given whole: "far" keeps even its {0}, although one
    // parameter was passed. An unknown key comes back as it is, without its {0} being filled.
    const std::pair<const char*, const char*> cases[] = {
        {"coins", "5 coins"}, {"stray", "a { b"}, {"far", "{0} {7}"}, {"no {0}", "no {0}"}};
    for (const auto& [key, text] : cases) EXPECT_EQ(manager->GetCurrentLanguageValueForKey(key, {}, {"5"}), text);
    EXPECT_EQ(Logged("cannot be filled in"), 2);
    EXPECT_EQ(Logged("Value not found for language index 0 and key \"no {0}\", returning key"), 1);
    EXPECT_EQ(manager->GetCurrentLanguageFontAsset(1).FontAsset, Font("plain"));
    EXPECT_EQ(Logged("Invalid font index 1 for language index 0"), 1);
    EXPECT_EQ(manager->GetCurrentLanguageSpriteForKey("none"), Data()->DefaultLocalizationSprite);
    EXPECT_EQ(Logged("No sprite found for key \"none\""), 1);
}

TEST_F(LocalizationTest, WithoutLanguagesLookUpsGiveDefaultsAndSwitchingDoesNothing) {
    for (const bool hasAsset : {false, true}) {
        Restart();
        Data()->LanguageDataList.clear();
        // Without an asset, Instance() has to supply a manager by itself; with one, the list is
        // empty but the default font and sprite can still be given.
        const auto manager = hasAsset ? Start() : LocalizationRuntimeManager::Instance();
        manager->SetNextLanguage();
        manager->SetPrevLanguage();
        manager->SetLanguage("en");
        EXPECT_EQ(manager->CurrentLanugageIndex, -1);
        EXPECT_EQ(manager->GetCurrentLanguageValueForKey("play"), "play");
        EXPECT_EQ(manager->GetCurrentLanguageID(), "");
        EXPECT_EQ(static_cast<bool>(manager->GetCurrentLanguageFontAsset().FontAsset), hasAsset);
        EXPECT_EQ(static_cast<bool>(manager->GetCurrentLanguageSpriteForKey("flag")), hasAsset);
        EXPECT_GT(Logged("Invalid current language index = -1 Data.Count = 0"), 0);
        Logged("Error - LocalizationDataManager");
    }
}

TEST_F(LocalizationTest, ABoundTextFollowsTheLanguageAndCatchesUpWhenEnabledAgain) {
    const auto manager = Start();
    const auto binder = Bind<LocalizationUITextAssign>("Text", R"("ContentKey": "coins", "Params": ["play"])");
    const engine::Text& text = *binder->LegacyText;
    EXPECT_EQ(text.GetText(), "play coins");
    // After this call the parameter "play" is looked up as a key too, so {0} becomes "Play".
    binder->SetupKeyAndLocalize("coins", {}, true);
    EXPECT_EQ(text.GetText(), "Play coins");

    binder->SetEnabled(false);
    manager->SetLanguage("zh");
    EXPECT_EQ(text.GetText(), "Play coins");
    binder->SetEnabled(true);
    EXPECT_EQ(text.GetText(), "开始金币");
    manager->SetLanguage("en");
    EXPECT_EQ(text.GetText(), "Play coins");

    // The manager goes first, so the binder is torn down without one and must not bring a new one
    // to life.
    engine::DestroyImmediate(manager->GetSceneObject());
    engine::DestroyImmediate(binder);
    EXPECT_FALSE(LocalizationRuntimeManager::HasRawInstance());
}

TEST_F(LocalizationTest, TheOtherBindersTakeFontsPiecesAndPictures) {
    const auto manager = Start();
    // This binder waits for ExternalSetup(), so its text is empty until then and follows the
    // language afterwards. "play " with its space is raw text and stays untranslated, while
    // "coins" is looked up and filled with 3.
    const auto pieces = Bind<LocalizationUITextAssignMultipleKey>("MeshText", R"(
        "ShouldSubscribeAndSetupInEnable": false, "ShouldSubscribeAndSetupOnFirstExternalSetup": true,
        "Pieces": [{"KeyOrRawValue": "play "}, {"KeyOrRawValue": "coins", "IsKey": true, "Params": ["3"]}])");
    const auto key = Bind<LocalizationInputKeyUITextAssign>("MeshText", R"("NoneKey": "play")");
    const auto font = Bind<LocalizationUIFontOnlyAssign>("MeshText", R"("FontIndex": 0)");
    const auto flag = Bind<LocalizationSpriteUIImageAssign>("Image", R"("ContentKey": "flag")");
    EXPECT_EQ(pieces->Text->GetText(), "");
    pieces->ExternalSetup();

    manager->SetLanguage("zh");
    EXPECT_EQ(pieces->Text->GetText(), "play 3金币");
    EXPECT_EQ(key->Text->GetText(), "开始");
    EXPECT_EQ(font->Text->Font, Font("han"));
    EXPECT_TRUE(font->Text->Material);
    EXPECT_EQ(flag->Image->Sprite, Data()->LanguageSpriteData[0]->GetSprite("zh"));
    // A raw value is not a translation, so it gets the default font in place of the Chinese one.
    key->SetRawValueExplicit("F1");
    EXPECT_EQ(key->Text->Font, Font("plain"));
}

using LanguagePage = SceneTest;

// A translated value of ten million characters once crashed the graphics driver at the gallery's first picture.
TEST_F(LanguagePage, AHugeTranslatedValueIsShownCut) {
    const std::string file = "interface-gallery/languages/en/gallery.txt";
    std::ifstream english(ContentFolder() / file, std::ios::binary);
    const std::string lines{std::istreambuf_iterator<char>(english), {}};
    // The long value goes in front, because the first value of a key is kept; the page's own
    // greeting further down is then reported as already present.
    WriteContent(file, "greeting;;" + std::string(10'000'000, 'w') + "\n" + lines);
    engine::Scenes::Load("interface-gallery");
    Step();
    const std::unique_ptr<engine::Texture> picture = engine::Drawing::Capture();
    // At two triangles a character, the whole value would take about 20 million.
    EXPECT_LT(engine::Drawing::Statistics().Triangles, 1'000'000);
    EXPECT_EQ(Logged("(10000000 bytes) is shown only up to its first"), 1);
    Logged("already present");
}

}  // namespace
}  // namespace test
