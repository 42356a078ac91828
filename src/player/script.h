#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace player {

/// The time that every frame of a scripted run takes, in seconds.
inline constexpr double ScriptFrameTime = 1.0 / 60;

/// Plays the current world by commands, one a line. docs/scripts.md lists them.
class ScriptRunner {
public:
    /// Results are printed to `output`.
    ScriptRunner(std::istream& script, std::string scriptName, std::ostream& output);

    /// Runs the lines at the head of the script that touch the store alone, and stops before the first other line.
    /// Run them before the scene is made: it then starts as if the store had held what they write.
    bool RunStoreHead();
    /// Runs the rest of the script. `runFrame` runs one frame and answers false once the run should end. Both stop at
    /// the first line that fails, or where the script cannot be read further, log it with its number, and answer
    /// false.
    bool Run(std::function<bool()> runFrame);

private:
    /// A line of the script that is neither empty nor a comment.
    struct Line {
        int Number = 0;
        std::string Text;
    };

    /// The next line to run, read if need be; nothing at the end.
    const std::optional<Line>& NextLine();
    /// Runs the next line, and answers false if it failed.
    bool RunNextLine();
    void Execute(std::string_view line);
    void RunFrame();

    // Each takes what follows the command's name.
    void Step(std::string_view arguments);
    void Until(std::string_view arguments);
    void Press(std::string_view arguments);
    void Move(std::string_view arguments);
    void Release(std::string_view arguments);
    void Click(std::string_view arguments);
    void Key(std::string_view arguments);
    void Call(std::string_view arguments);
    void Set(std::string_view arguments);
    void Print(std::string_view arguments);
    void Expect(std::string_view arguments);
    void Screenshot(std::string_view arguments);

    std::istream& _script;
    /// As every message shows it: shortened, and on one line.
    std::string _scriptName;
    int _linesRead = 0;
    std::optional<Line> _nextLine;
    std::function<bool()> _runFrame;
    std::ostream& _output;
    /// How far the run has come. Between the head and the first frame the scene has read the store already.
    enum class Stage { Head, BeforeFirstFrame, Playing } _stage = Stage::Head;
    bool _hasEnded = false;
    bool _hasFailedToRead = false;
};

}  // namespace player
