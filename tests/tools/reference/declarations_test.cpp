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

TEST(Declarations, AMembersCommentIsTheOneAboveOrAfterItsDeclaration) {
    const TemporaryFolder tree;
    tree.Write("src/pulse.h", Header);
    reference::Declarations declarations(tree.Path());
    struct Case {
        std::string_view Class;
        std::string_view Member;
        std::string_view Comment;
    };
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
        EXPECT_EQ(declarations.CommentOf("src/pulse.h", className, member), comment) << className << "." << member;
    }
    EXPECT_EQ(declarations.CommentOf("src/absent.h", "Pulse", "Period"), "");
}

}  // namespace
}  // namespace test
