#pragma once

#include <functional>
#include <iosfwd>
#include <string>

namespace player {

/// The time that every frame of a scripted run takes, in seconds.
inline constexpr double ScriptFrameTime = 1.0 / 60;

/// Plays the current world by commands, one a line. docs/scripts.md lists them.
class ScriptRunner {
public:
    /// `runFrame` runs one frame and answers false once the run should end. Results are printed to `output`.
    ScriptRunner(std::function<bool()> runFrame, std::ostream& output);

    /// Stops at the first line that fails, logs it with its number, and answers false.
    bool Run(std::istream& script, const std::string& scriptName);

private:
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

    std::function<bool()> _runFrame;
    std::ostream& _output;
    bool _hasEnded = false;
};

}  // namespace player
