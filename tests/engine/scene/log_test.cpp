#include "engine/canvas/hit_test.h"
#include "engine/reflect/json.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "support/scene_test.h"

namespace test {
namespace {

using namespace engine;

/// Texts that would act on a terminal if a line showed them raw, and one too long for any line.
std::vector<std::pair<std::string, std::string>> HostileTexts() {
    return {{"escape", "A\x1B[31mRED"},
            {"carriage return", "A\rX"},
            {"bell", "A\aB"},
            {"delete", "A\x7F"},
            {"next line", "A\xC2\x85"},
            {"right-to-left override", "A\xE2\x80\xAE"},
            {"line separator", "A\xE2\x80\xA8"},
            {"left-to-right mark", "A\xE2\x80\x8E"},
            {"right-to-left mark", "A\xE2\x80\x8F"},
            {"Arabic letter mark", "A\xD8\x9C"},
            {"lone lead byte", "A\xE2"},
            {"cut four-byte sequence", "A\xF0\x9F\x98"},
            {"ten million characters", std::string(10'000'000, 'n')}};
}

/// Characters that a line of the log must not hold: it may break lines only where the message means to.
bool IsForbidden(char32_t code) {
    const bool isControl = (code < 0x20 && code != '\n' && code != '\t') || (code >= 0x7F && code <= 0x9F);
    const bool isDirection = code == 0x200E || code == 0x200F || code == 0x061C || (code >= 0x202A && code <= 0x202E) ||
                             (code >= 0x2066 && code <= 0x2069);
    return isControl || isDirection || code == 0x2028 || code == 0x2029;
}

/// Empty when the log's text is safe to show; otherwise what is wrong with it.
std::string FaultOf(std::string_view text) {
    // A thousand characters of text, two hundred of its object's path, and what says that they were cut.
    constexpr size_t longestLine = 1300;
    for (size_t lineLength = 0; !text.empty();) {
        const std::optional<char32_t> code = TakeCharacter(text);
        if (!code) return "a byte that is no UTF-8";
        if (IsForbidden(*code)) return Format("the character {0}", static_cast<int>(*code));
        lineLength = *code == '\n' ? 0 : lineLength + 1;
        if (lineLength > longestLine) return "a line too long";
    }
    return {};
}

/// Logs a few messages of several kinds, and looks at what the log holds.
class LogTest : public SceneTest {
protected:
    static void LogMissing(int times, const Object* context = nullptr) {
        for (int i = 0; i < times; ++i) {
            Log::Warning(Format("Level Controller - ID {0} not found in data list", Quoted(ToText(i))), context);
        }
    }
};

// Object names and content reached the terminal raw: colours, a rewritten line, a turned direction, a broken
// character, and a line of ten million characters.
TEST(Log, NoMessageWritesWhatWouldActOnTheTerminal) {
    for (const auto& [name, text] : HostileTexts()) {
        std::vector<LogEntry> entries;
        const World world(
            {.ContentFolders = {ContentFolder()}, .LogSink = [&](const LogEntry& entry) { entries.push_back(entry); }});
        const Ref<SceneObject> child = SceneObject::Create("Child", SceneObject::Create(text)->GetTransform());
        const auto logFailure = [](const auto& action) {
            try {
                action();
            } catch (const Error& error) {
                Log::Error(error.what());
            }
        };
        Log::Error("raw " + text, child.Get());
        Log::Warning("quoted " + Quoted(text));
        Log::Caught(DataError(text), child.Get(), "Update");
        logFailure([&] {
            Scenes::AddFromText(
                Format(R"({{"objects": [{{"name": {0}, "children": [{{"tag": 7}}]}}]}})", ToJson(Value(text))));
        });
        for (const std::string& json : {"[" + text, "[\"" + text + "\x01", "nul" + text}) {
            logFailure([&] { ParseJson(json); });
        }
        logFailure([&] { Value(text).AsInt(); });
        ASSERT_EQ(entries.size(), 8u) << name;
        for (const LogEntry& entry : entries) {
            EXPECT_EQ(FaultOf(entry.Text), "") << name << ": " << entry.Text.substr(0, 200);
            EXPECT_EQ(FaultOf(entry.Context), "") << name << ": " << entry.Context.substr(0, 200);
            EXPECT_LE(entry.Context.size(), 1000u) << name;
        }
    }
}

TEST(Log, StandardErrorGetsTheSameSafeLines) {
    testing::internal::CaptureStderr();
    {
        World world({.ContentFolders = {ContentFolder()}});
        for (const auto& [name, text] : HostileTexts()) Log::Error("raw " + text, SceneObject::Create(text).Get());
    }
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(FaultOf(written), "");
    EXPECT_THAT(written, HasSubstr("error: raw A\\x1b[31mRED [/A\\x1b[31mRED]\n"));
    EXPECT_THAT(written, HasSubstr("error: raw A\\xf0\\x9f\\x98 [/A\\xf0\\x9f\\x98]\n"));
    EXPECT_THAT(written, HasSubstr("… (10000004 bytes) [/" + std::string(199, 'n') + "… (10000001 bytes)]\n"));
}

TEST_F(LogTest, AMessageIsShownAsItIsMeantWithItsLineBreaksAndTabs) {
    const std::string meant = "Invalid line in file \"all\" line 2 \"a\\tb\"\n\tnot a comment (#) 你好";
    Log::Info(meant);
    EXPECT_EQ(Logged(meant), 1);
}

// A message of fifty lines and a closing line break was told to have lost one more.
TEST(Log, AMessageIsCutAfterFiftyLinesAndTellsHowManyItLost) {
    const auto linesOf = [](int count, std::string_view end) {
        std::string text;
        for (int line = 0; line < count; ++line) text += (line == 0 ? "" : "\n") + std::string(line % 7 + 1, 'x');
        return text + std::string(end);
    };
    const std::string fifty = linesOf(50, "\n");
    const std::pair<std::string, std::string> cases[] = {
        {linesOf(49, "\n"), linesOf(49, "\n")},
        {linesOf(50, ""), linesOf(50, "")},
        {fifty, fifty},
        {linesOf(51, ""), fifty + "… (1 more line)"},
        {linesOf(51, "\n"), fifty + "… (1 more line)"},
        {linesOf(52, "\n"), fifty + "… (2 more lines)"},
        {std::string(100, '\n'), std::string(50, '\n') + "… (50 more lines)"}};
    for (const auto& [text, shown] : cases) {
        std::vector<LogEntry> entries;
        const World world(
            {.ContentFolders = {ContentFolder()}, .LogSink = [&](const LogEntry& entry) { entries.push_back(entry); }});
        Log::Info(text);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].Text, shown) << std::ranges::count(text, '\n') << " breaks";
    }
}

// A level of ten million unknown cells logged over a million warnings, one a cell.
TEST_F(LogTest, OneCauseShowsAFewMessagesAndThenHowManyMoreThereWere) {
    LogMissing(1000);
    EXPECT_EQ(Logged("not found in data list"), 5);
    Log::Warning("Something else");
    EXPECT_EQ(Logged("995 more messages like this were not shown: Level Controller - ID \"…\" not found in data list"),
              1);
    EXPECT_EQ(Counted("not found in data list"), 1000);

    LogMissing(2);
    Restart();
    EXPECT_EQ(Logged("2 more messages like this were not shown"), 1);
    LogMissing(6);
    EXPECT_EQ(Logged("not found in data list"), 5 + 1 + 1 + 5);
}

TEST_F(LogTest, MessagesOfOneKindAreCountedTogetherWhateverObjectTheyAreAbout) {
    const Ref<SceneObject> first = SceneObject::Create("First");
    const Ref<SceneObject> second = SceneObject::Create("Second");
    LogMissing(7, first.Get());
    LogMissing(7, second.Get());
    for (int i = 0; i < 7; ++i) {
        Log::Error(Format("The height {0} is not a whole number.", Quoted(ToText(i))));
        Log::Error(Format("The level has {0} heights for {1} quants.", i, i + 1));
        Log::Info(Format("The level has {0} heights for {1} quants.", i, i + 1));
    }
    EXPECT_EQ(Logged("not found in data list"), 5 + 1);
    EXPECT_EQ(Logged("is not a whole number"), 5);
    EXPECT_EQ(Logged("quants"), 10);
    Log::WriteHeldBackCounts();
    EXPECT_EQ(Logged("9 more messages like this were not shown, from 2 objects: Level Controller"), 1);
    EXPECT_EQ(Logged("2 more messages like this were not shown: The"), 3);
    EXPECT_EQ(Counted("quants"), 14);
    EXPECT_EQ(Counted("not found in data list"), 14);

    // A count about one object names it.
    LogMissing(6, first.Get());
    Log::WriteHeldBackCounts();
    EXPECT_EQ(Logged("6 more messages like this were not shown, from 1 object: Level"), 1);
    EXPECT_EQ(Counted("not found in data list"), 20);
}

// An object's path was put whole into messages: a long one pushed the cause past the end of the log's line, and a
// line break in it broke the message.
TEST_F(LogTest, AnObjectsPathIsCutAndEscapedBeforeTheMessageIsBuilt) {
    const Ref<SceneObject> object = SceneObject::Create("a\n\x1B[31m" + std::string(300, 'n'));
    const std::string shown = "/a\\n\\x1b[31m" + std::string(192, 'n') + "… (308 bytes)";
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { ClickablePointOf(*object); }, " is on no canvas"},
        {[&] { object->AddComponent<MeshRenderer>()->OwnMaterial(3); }, " has no material slot 3"},
        {[&] { PathResolver().Resolve(object->Path() + "#Rigidbody2D"); }, " has no Rigidbody2D"}};
    for (const auto& [fail, cause] : cases) {
        try {
            fail();
            ADD_FAILURE() << cause;
        } catch (const Error& error) {
            EXPECT_EQ(error.what(), shown + cause);
        }
    }
}

/// Names a, b, …, z, aa, ab, …: no two alike, and none with a digit.
std::string LetterName(int number) {
    std::string name;
    for (++number; number > 0; number = (number - 1) / 26) name.insert(name.begin(), char('a' + (number - 1) % 26));
    return name;
}

/// How many messages the log accounted for: those that it showed, and those that its counts say it did not.
int Accounted(const std::vector<LogEntry>& entries) {
    int count = 0;
    for (const LogEntry& entry : entries) {
        const size_t more = entry.Text.find(" more message");
        const std::optional<int> counted = TryParseInt(entry.Text.substr(0, more));
        if (more != std::string::npos && counted) {
            count += *counted;
        } else if (entry.Text.find("it only counts the rest") == std::string::npos) {
            ++count;
        }
    }
    return count;
}

// A hundred thousand objects named a, b, … with one fault each logged six hundred thousand lines in ten frames, since
// each object's messages were a kind of their own; as many texts that differ in a word logged a line each.
TEST(Log, WhatARunWritesIsBoundedWhateverItsMessagesHoldAndWhateverTheyAreAbout) {
    constexpr int objectCount = 3000;
    constexpr int frames = 10;
    using LogOne = std::function<void(int number, const Object* object)>;
    const std::tuple<std::string, LogOne, size_t> cases[] = {
        {"a fault on each object",
         [](int, const Object* object) { Log::Caught(Error("used an empty reference"), object, "Update"); }, 6},
        {"a name each",
         [](int number, const Object* object) {
             Log::Warning(Format("The text {0} is skipped", Quoted(LetterName(number))), object);
         },
         6},
        {"a path each",
         [](int number, const Object* object) {
             Log::Warning(Format("content/{0}/level.txt: cannot be read", LetterName(number)), object);
         },
         6},
        {"numbers each",
         [](int number, const Object* object) { Log::Error(Format("Cell {0} of {1} is unknown", number, 7), object); },
         6},
        // A thousand lines, one that says that the rest is only counted, and the count at the end.
        {"another word each",
         [](int number, const Object* object) {
             Log::Warning(Format("The {0} is unknown", LetterName(number)), object);
         },
         1002},
        {"another word each, with no object",
         [](int number, const Object*) { Log::Info(Format("Read {0} here", LetterName(number))); }, 1002},
        // The message that reaches past the thousandth line still shows whole.
        {"another word each, in long messages",
         [](int number, const Object* object) {
             Log::Error(Format("The {0} is unknown{1}", LetterName(number), std::string(70, '\n')), object);
         },
         1000 + 51 + 2}};
    for (const auto& [name, logOne, mostLines] : cases) {
        std::vector<LogEntry> entries;
        std::optional<World> world(std::in_place,
                                   WorldOptions{.ContentFolders = {ContentFolder()},
                                                .LogSink = [&](const LogEntry& entry) { entries.push_back(entry); }});
        std::vector<Ref<SceneObject>> objects;
        for (int i = 0; i < objectCount; ++i) objects.push_back(SceneObject::Create(LetterName(i)));
        for (int frame = 0; frame < frames; ++frame) {
            for (int i = 0; i < objectCount; ++i) logOne(i, objects[i].Get());
        }
        world.reset();

        size_t lines = 0;
        for (const LogEntry& entry : entries) lines += std::ranges::count(entry.Text, '\n') + 1;
        EXPECT_LE(lines, mostLines) << name;
        EXPECT_EQ(Accounted(entries), objectCount * frames) << name;
        if (mostLines > 6) continue;
        EXPECT_EQ(entries.size(), 6u) << name;
        const std::string count = Format(
            "{0} more messages like this were not shown, from {1} objects:", objectCount * frames - 5, objectCount);
        EXPECT_THAT(entries.back().Text, testing::StartsWith(count)) << name;
        EXPECT_EQ(entries.back().Context, "") << name;
    }
}

}  // namespace
}  // namespace test
