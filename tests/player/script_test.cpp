#include "player/script.h"
#include "support/scene_test.h"

namespace test {
namespace {

/// Gives its text, and then runs out of memory, as a stream does that has no room for its next line.
class ExhaustedBuffer : public std::streambuf {
public:
    explicit ExhaustedBuffer(std::string text) : _text(std::move(text)) {
        setg(_text.data(), _text.data(), _text.data() + _text.size());
    }

protected:
    int_type underflow() override { throw std::bad_alloc(); }

private:
    std::string _text;
};

using ScriptReading = SceneTest;

// A line that there was no room for ended the script as if it were done, and the run with status 0.
TEST_F(ScriptReading, AScriptThatCannotBeReadToItsEndFailsWhereItStops) {
    using Part = bool (*)(player::ScriptRunner&);
    const Part parts[] = {[](player::ScriptRunner& runner) { return runner.RunStoreHead(); },
                          [](player::ScriptRunner& runner) { return runner.Run([] { return true; }); }};
    int failures = 0;
    for (const Part part : parts) {
        ExhaustedBuffer buffer("// one\n// two\n");
        std::istream script(&buffer);
        std::ostringstream output;
        player::ScriptRunner runner(script, "test.play", output);
        EXPECT_FALSE(part(runner));
        EXPECT_EQ(Logged("test.play:3: the script cannot be read from here"), ++failures);
    }
}

// The script's name went whole into this message, where every other message of the script shortens and escapes it.
TEST_F(ScriptReading, TheNameOfAScriptThatCannotBeReadIsShownOnOneLine) {
    ExhaustedBuffer buffer("// one\n");
    std::istream script(&buffer);
    std::ostringstream output;
    player::ScriptRunner runner(script, "a\nb.play", output);
    EXPECT_FALSE(runner.Run([] { return true; }));
    EXPECT_EQ(Logged(R"(a\nb.play:2: the script cannot be read from here)"), 1);
}

}  // namespace
}  // namespace test
