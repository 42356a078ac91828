/*
 * Checks which comment a header reader gives for a member, or for an operation called with a
 * number of arguments. The fixture writes one header into a temporary tree and asks for comments
 * by class and name. Each test walks a table of cases, in which an empty text means that no
 * comment belongs to the name. The near misses in the header matter as much as the matches, so
 * edit it together with both tables.
 */
#include "declarations.h"
#include "support/scene_test.h"

namespace test {
namespace {

/// A header with each form of comment on a member, and the lines that a member's comment must not be taken from.
constexpr std::string_view Header = R"(#pragma once

class Pulse;

/// Beats.
class Pulse : public engine::Component {
public:
    /// Cycles per second,
    /// in spite of its name.
    float Period = 1;
    float Amplitude = 0.1f;  // of the scale, at the top of a beat
    // Seconds between two beats.
    float Rest{0.5f};
    float MaxPeriod = 4;  // not the period's
    std::string Link = "http://beats";
    std::vector<engine::Ref<engine::Transform>> Targets;  ///< Scaled with it.

    float Unsaid = 0;
    /// Starts the beat again.
    void Restart() {
        Period = 2;  // a statement, not the declaration
    }
    /// Whether it beats.
    bool IsBeating() const;
    /// To the beat of another.
    void Follow(const Pulse& leader,  // the one followed
                float lag, float share);
    /// To a rhythm written out, such as "x.x.".
    void Follow(std::string_view rhythm, std::function<void(int, int)> each = {});
    // Slows the beat.
    void Slow(float factor = 2);
    engine::SceneEvent<> OnBeat;  // each time it is at its largest

    /// What one beat holds.
    struct Beat {
        /// The beat's own.
        float Period = 0;
        int Count = 4;  // bars

        ENGINE_STRUCT(Beat)
    };

private:
    /// Seconds.

    float _phase = 0;
    // Set by a file.
    engine::Vector3 _restingScale = engine::Vector3::One;

    ENGINE_CLASS(Pulse, engine::Component)
};
)";

/// A tree whose one file is the header above.
class Declarations : public testing::Test {
protected:
    // Headers is already built when this body runs, over a tree that is still empty, so the header
    // has to be read later than that.
    Declarations() { Tree.Write("src/pulse.h", Header); }

    std::string CommentOf(std::string_view className, std::string_view member, std::optional<size_t> arguments = {}) {
        return Headers.CommentOf("src/pulse.h", className, member, arguments);
    }

    TemporaryFolder Tree;
    // Declared after Tree, whose path it needs while being built.
    reference::Declarations Headers{Tree.Path()};
};

TEST_F(Declarations, AMembersCommentIsTheOneAboveOrAfterItsDeclaration) {
    struct Case {
        std::string_view Class;
        std::string_view Member;
        std::string_view Comment;
    };
    // Period, MaxPeriod and Beat's own Period share a word, so a name must match as a whole and
    // within its class. Count belongs to Beat and is therefore empty for Pulse. A blank line parts
    // _phase from the comment above it, and the slashes in Link stand inside a string.
    const Case cases[] = {
        {"Pulse", "Period", "Cycles per second, in spite of its name."},
        {"Pulse", "Amplitude", "of the scale, at the top of a beat"},
        {"Pulse", "Rest", "Seconds between two beats."},
        {"Pulse", "MaxPeriod", "not the period's"},
        {"Pulse", "Link", ""},
        {"Pulse", "Targets", "Scaled with it."},
        {"Pulse", "Unsaid", ""},
        {"Pulse", "Restart", "Starts the beat again."},
        {"Pulse", "IsBeating", "Whether it beats."},
        {"Pulse", "OnBeat", "each time it is at its largest"},
        {"Pulse", "_phase", ""},
        {"Pulse", "_restingScale", "Set by a file."},
        {"Pulse", "Count", ""},
        {"Pulse::Beat", "Period", "The beat's own."},
        {"Pulse::Beat", "Count", "bars"},
        {"Pulse", "Missing", ""},
        {"Gone", "Period", ""},
    };
    for (const auto& [className, member, comment] : cases) {
        EXPECT_EQ(CommentOf(className, member), comment) << className << "." << member;
    }
    // An unknown file gives an empty comment, as an unknown class or member does, not an
    // exception.
    EXPECT_EQ(Headers.CommentOf("src/absent.h", "Pulse", "Period"), "");
}

TEST_F(Declarations, AnOperationsCommentIsThatOfTheDeclarationsThatTakeItsArguments) {
    struct Case {
        std::string_view Operation;
        size_t Arguments;
        std::string_view Comment;
    };
    // A count fits from the number of parameters without a default up to the number of all: Slow
    // takes 0 or 1, the second Follow 1 or 2, the first just 3.
    const Case cases[] = {
        {"Restart", 0, "Starts the beat again."},
        {"Restart", 1, ""},
        // Over two lines: the comment after the first is about a parameter.
        {"Follow", 3, "To the beat of another."},
        // The comma inside the second parameter's type parts no parameters.
        {"Follow", 1, "To a rhythm written out, such as \"x.x.\"."},
        {"Follow", 2, "To a rhythm written out, such as \"x.x.\"."},
        {"Follow", 0, ""},
        {"Slow", 0, "Slows the beat."},
        {"Slow", 1, "Slows the beat."},
        {"Slow", 2, ""},
        // A field is no operation.
        {"Period", 0, ""},
    };
    for (const auto& [operation, arguments, comment] : cases) {
        EXPECT_EQ(CommentOf("Pulse", operation, arguments), comment) << operation << " with " << arguments;
    }
}

}  // namespace
}  // namespace test
