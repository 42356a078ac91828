/*
 * Plays a script line by line against the current world: it feeds input, advances frames, and
 * reads or writes values. RunStoreHead comes first, before the scene loads, and runs the leading
 * lines that need the store alone; Run then carries on from the line where it stopped. Both peek
 * with NextLine and take with RunNextLine, which hands the line to Execute and turns an exception
 * into a logged failure. Frames are run by the callback given to Run, and once that answers false
 * the rest of the script is skipped.
 */
#include "player/script.h"

#include <iostream>
#include <map>

#include "engine/canvas/hit_test.h"
#include "engine/input/input.h"
#include "engine/reflect/json.h"
#include "engine/render/drawing.h"
#include "player/script_values.h"

namespace player {
namespace {

using engine::DataError;
using engine::Format;
using engine::Quoted;
using engine::Trim;
using engine::Value;
using TextPair = std::pair<std::string_view, std::string_view>;

constexpr std::string_view Spaces = " \t";
/// The scene's objects read the store as they are made, so a write after that and before the first frame would
/// reach the store and yet not the game that the frame plays.
constexpr std::string_view WrittenTooLate =
    "the scene has read the store already: before the first frame, write the store at the head of the script, above "
    "every line that is not about the store";

TextPair SplitAt(std::string_view text, size_t position) {
    // A position of npos means that no space was found: the whole text is then the first half, and
    // the second is empty.
    position = std::min(position, text.size());
    return {Trim(text.substr(0, position)), Trim(text.substr(position))};
}

TextPair SplitFirstWord(std::string_view text) {
    return SplitAt(text, text.find_first_of(Spaces));
}
TextPair SplitLastWord(std::string_view text) {
    // Without a space, npos + 1 wraps to 0, so a lone word is the last word and the first half is
    // empty.
    return SplitAt(text, text.find_last_of(Spaces) + 1);
}

/// Splits "VALUE rest". Names of objects may hold spaces, so the value ends at the first space after its member.
TextPair SplitValue(std::string_view text) {
    if (IsStoreValue(text)) return SplitFirstWord(text);
    // A dot starts the member only if a letter or an underscore follows and the word runs up to a
    // space or the end. In "Row 1.5/Big Box.Size 3" the first dot is followed by a digit and is
    // passed over, and the split falls after Size.
    for (size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', dot + 1)) {
        const size_t end = text.find_first_of(" \t/#", dot);
        // The mask clears the sign bit, since isalpha must not be given a negative value.
        const bool isMember = dot + 1 < text.size() && (std::isalpha(text[dot + 1] & 0x7F) || text[dot + 1] == '_');
        if (isMember && (end == std::string_view::npos || Spaces.find(text[end]) != std::string_view::npos)) {
            return SplitAt(text, end);
        }
    }
    throw DataError("expected TARGET.Member or store:KEY");
}

/// Reads "JSON [TOLERANCE]".
std::pair<Value, double> ReadExpectation(std::string_view text) {
    // "10 0.5" means 10 within 0.5. A last word that is no number belongs to the JSON, and a lone
    // number is the value itself, with tolerance 0.
    const auto [json, lastWord] = SplitLastWord(text);
    const std::optional<float> tolerance = engine::TryParseFloat(lastWord);
    if (json.empty() || !tolerance) return {engine::ParseJson(text), 0};
    return {engine::ParseJson(json), *tolerance};
}

int ReadFrameCount(std::string_view text) {
    if (text.empty()) throw DataError("the number of frames is missing");
    const int count = engine::ParseInt(text);
    if (count < 0) throw DataError("the number of frames cannot be negative");
    return count;
}

engine::Key ReadKey(std::string_view name) {
    const auto isSameLetter = [](char a, char b) { return std::tolower(a & 0x7F) == std::tolower(b & 0x7F); };
    // "Left" and "1" serve for "LeftArrow" and "Digit1".
    for (const std::string& spelling : {std::string(name), Format("{0}Arrow", name), Format("Digit{0}", name)}) {
        for (const engine::Enumerator& key : EnumeratorsOf(engine::Key())) {
            if (std::ranges::equal(key.Name, spelling, isSameLetter)) return static_cast<engine::Key>(key.Number);
        }
    }
    throw DataError(Format("there is no key {0}", Quoted(name)));
}

std::string DescribeMismatch(std::string_view name, const Value& expected) {
    return Format("expected {0}, found {1}", engine::ToJsonExcerpt(expected), engine::ToJsonExcerpt(ReadValue(name)));
}

std::string FramesPassed(int count) {
    return Format(count == 1 ? "{0} frame passed" : "{0} frames passed", count);
}

/// While waiting, a target that is not there yet is just a value that is not yet as expected.
bool IsReached(std::string_view name, const Value& expected) {
    try {
        return ValueEquals(name, expected, 0);
    } catch (const engine::Error&) {
        // A misspelt target looks the same as one still to come, so the wait then lasts up to the
        // frame limit of Until.
        return false;
    }
}

/// Reads up to a line feed, a carriage return or both, as a file written on any system ends its lines.
bool ReadLine(std::istream& stream, std::string& line) {
    line.clear();
    for (int read = stream.get(); read != std::char_traits<char>::eof(); read = stream.get()) {
        if (read == '\r' && stream.peek() == '\n') stream.get();
        if (read == '\r' || read == '\n') return true;
        line += static_cast<char>(read);
    }
    // The last line counts even without a line ending.
    return !line.empty();
}

/// Lines that do not need the scene: `set`, `print` and `expect` of a store value.
bool TouchesTheStoreAlone(std::string_view line) {
    const auto [name, arguments] = SplitFirstWord(line);
    return (name == "set" || name == "print" || name == "expect") && IsStoreValue(arguments);
}

}  // namespace

ScriptRunner::ScriptRunner(std::istream& script, std::string scriptName, std::ostream& output)
    : _script(script), _scriptName(engine::Shown(scriptName, engine::LongestPath)), _output(output) {}

// Stops at the first line that needs more than the store and leaves it in _nextLine for Run.
bool ScriptRunner::RunStoreHead() {
    while (NextLine() && TouchesTheStoreAlone(NextLine()->Text)) {
        if (!RunNextLine()) return false;
    }
    return !_hasFailedToRead;
}

bool ScriptRunner::Run(std::function<bool()> runFrame) {
    _runFrame = std::move(runFrame);
    // From here to the first frame, Set refuses to write the store.
    _stage = Stage::BeforeFirstFrame;
    // A run that the callback ended counts as a success, with the remaining lines unplayed.
    while (!_hasEnded && NextLine()) {
        if (!RunNextLine()) return false;
    }
    return !_hasFailedToRead;
}

// Keeps the line it found until RunNextLine takes it, so repeated calls give the same line. Blank
// and comment lines are skipped but counted, so that the numbers in messages match the file.
const std::optional<ScriptRunner::Line>& ScriptRunner::NextLine() {
    for (std::string text; !_nextLine && ReadLine(_script, text);) {
        ++_linesRead;
        const std::string_view line = Trim(_linesRead == 1 ? engine::WithoutByteOrderMark(text) : text);
        if (!line.empty() && !line.starts_with("//")) _nextLine = Line{_linesRead, std::string(line)};
    }
    // A stream that could not give a line, such as for want of memory, must not end the run as if it were done.
    if (!_nextLine && _script.bad() && !std::exchange(_hasFailedToRead, true)) {
        // Logged once only, even if NextLine is asked again after the failure.
        engine::Log::Error(Format("{0}:{1}: the script cannot be read from here", _scriptName, _linesRead + 1));
    }
    return _nextLine;
}

bool ScriptRunner::RunNextLine() {
    // The copy outlives the command, whose arguments are views into it, and emptying _nextLine
    // lets the next call read on.
    const Line line = *std::exchange(_nextLine, std::nullopt);
    try {
        Execute(line.Text);
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error(
            Format("{0}:{1}: {2}: {3}", _scriptName, line.Number, engine::Shown(line.Text), error.what()));
        return false;
    }
}

void ScriptRunner::Execute(std::string_view line) {
    static const std::map<std::string_view, void (ScriptRunner::*)(std::string_view)> commands{
        {"step", &ScriptRunner::Step},       {"until", &ScriptRunner::Until},
        {"press", &ScriptRunner::Press},     {"move", &ScriptRunner::Move},
        {"release", &ScriptRunner::Release}, {"key", &ScriptRunner::Key},
        {"call", &ScriptRunner::Call},       {"set", &ScriptRunner::Set},
        {"print", &ScriptRunner::Print},     {"expect", &ScriptRunner::Expect},
        {"click", &ScriptRunner::Click},     {"screenshot", &ScriptRunner::Screenshot}};

    const auto [name, arguments] = SplitFirstWord(line);
    const auto command = commands.find(name);
    if (command == commands.end()) throw DataError(Format("unknown command {0}", Quoted(name)));
    (this->*command->second)(arguments);
}

void ScriptRunner::RunFrame() {
    _stage = Stage::Playing;
    _hasEnded = !_runFrame();
}

void ScriptRunner::Step(std::string_view arguments) {
    for (int left = ReadFrameCount(arguments); left > 0 && !_hasEnded; --left) RunFrame();
}

void ScriptRunner::Until(std::string_view arguments) {
    const auto [name, rest] = SplitValue(arguments);
    // The limit is split off from the end, so the JSON may hold spaces.
    const auto [json, limit] = SplitLastWord(rest);
    const Value expected = engine::ParseJson(json);
    const int most = ReadFrameCount(limit);
    // The check comes before the frame: a value already there costs no frame, and a limit of 3
    // allows three frames and four checks. If the run ends first, this returns without an error.
    for (int left = most; !_hasEnded && !IsReached(name, expected); --left) {
        if (left == 0) throw DataError(FramesPassed(most) + ": " + DescribeMismatch(name, expected));
        RunFrame();
    }
}

void ScriptRunner::Press(std::string_view arguments) {
    // The pointer moves first, so that the button goes down at the new place.
    Move(arguments);
    engine::InputFeed::SetButton(engine::PointerButton::Left, true);
}

void ScriptRunner::Move(std::string_view arguments) {
    const auto [x, y] = SplitFirstWord(arguments);
    engine::InputFeed::MovePointer({engine::ParseFloat(x), engine::ParseFloat(y)});
}

void ScriptRunner::Release(std::string_view arguments) {
    if (!arguments.empty()) throw DataError("release takes nothing");
    engine::InputFeed::SetButton(engine::PointerButton::Left, false);
}

void ScriptRunner::Click(std::string_view arguments) {
    const auto* element = dynamic_cast<engine::SceneMember*>(Target::Find(arguments).Instance);
    if (!element) throw DataError("the scene has no such element");
    // Frames that the click asks for go through Step, so they are frames of the script like others
    // and can end it.
    engine::ClickElement(element->GetSceneObject(), [this] { Step("1"); });
}

void ScriptRunner::Key(std::string_view arguments) {
    const auto [name, direction] = SplitLastWord(arguments);
    if (direction != "down" && direction != "up") throw DataError("expected NAME down or NAME up");
    // "left arrow down" becomes "leftarrow", which ReadKey matches to LeftArrow.
    engine::InputFeed::SetKey(ReadKey(engine::ReplaceAll(name, " ", "")), direction == "down");
}

void ScriptRunner::Call(std::string_view arguments) {
    const auto [name, json] = SplitValue(arguments);
    const Value given = engine::ParseJson(json.empty() ? "[]" : json);
    if (const auto result = MemberPath::Find(name).Call(given.AsList()))
        _output << engine::ToJson(*result) << std::endl;
}

void ScriptRunner::Set(std::string_view arguments) {
    const auto [name, json] = SplitValue(arguments);
    // The lines of the head run at an earlier stage, and once a frame has run the stage is
    // Playing, so both may write the store.
    if (_stage == Stage::BeforeFirstFrame && IsStoreValue(name)) throw DataError(std::string(WrittenTooLate));
    WriteValue(name, engine::ParseJson(json));
}

void ScriptRunner::Print(std::string_view arguments) {
    _output << engine::ToJson(ReadValue(arguments)) << std::endl;
}

// Looks once, without running a frame, where Until would wait.
void ScriptRunner::Expect(std::string_view arguments) {
    const auto [name, rest] = SplitValue(arguments);
    const auto [expected, tolerance] = ReadExpectation(rest);
    if (!ValueEquals(name, expected, tolerance)) throw DataError(DescribeMismatch(name, expected));
}

void ScriptRunner::Screenshot(std::string_view arguments) {
    if (arguments.empty()) throw DataError("expected the name of a file");
    engine::Drawing::SaveScreenshot(std::string(arguments));
}

}  // namespace player
